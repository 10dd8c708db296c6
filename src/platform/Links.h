#pragma once

#include "platform/Web.h"

namespace outland {

/// Opens links in the system's browser.
class Links {
public:
    virtual ~Links() = default;

    /// Links come from documents that others wrote, so anything but an http(s) address is ignored.
    void open(const QUrl& url) {
        if (isWebAddress(url))
            openInBrowser(url);
    }

private:
    virtual void openInBrowser(const QUrl& url) = 0;
};

} // namespace outland
