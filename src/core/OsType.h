#pragma once

namespace outland {

/// The platform that a build plays as. Phones and tablets get the magnifier, smaller maps and the update prompt.
enum class OsType { Android, iOS, Desktop };

/// The version of this build as rooms and the message of the day compare it, and as players read it.
inline constexpr double kVersion = 0.716;
inline constexpr const char* kVersionText = "0.7.16";

} // namespace outland
