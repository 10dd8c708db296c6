#pragma once

class QQmlEngine;

namespace outland {

class Assets;

/// Gives an engine what the theme draws with: the typeface, "image://atlas/<region>" and "image://texture/<key>".
void installTheme(QQmlEngine& engine, const Assets& assets);

} // namespace outland
