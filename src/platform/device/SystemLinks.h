#pragma once

#include "platform/Links.h"

namespace outland {

/// Hands links to the desktop's browser.
class SystemLinks : public Links {
    void openInBrowser(const QUrl& url) override;
};

} // namespace outland
