/*
 * Reduces names to ASCII letters and digits and words the refusal of a password on an unencrypted
 * connection.
 */
#include "service/Protocol.h"

namespace outland {

QString lettersAndDigits(const QString& name) {
    QString kept = name;
    // isLetterOrNumber() also accepts letters beyond ASCII, hence the limit of 127: "Zoé-7"
    // becomes "Zo7".
    kept.removeIf([](QChar character) { return character.unicode() > 127 || !character.isLetterOrNumber(); });
    return kept;
}

ServiceError insecurePasswordError() {
    return {ErrorCode::Insecure, QStringLiteral("This connection is not encrypted, so it cannot carry a password. "
                                                "Use a wss:// address, or play as a guest.")};
}

} // namespace outland
