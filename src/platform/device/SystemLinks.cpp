/*
 * Hands each URL to whatever the desktop has registered for it.
 */
#include "platform/device/SystemLinks.h"

#include <QDesktopServices>

namespace outland {

void SystemLinks::openInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace outland
