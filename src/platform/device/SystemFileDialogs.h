#pragma once

#include "platform/FileDialogs.h"

namespace outland {

/// The desktop's file dialogs. They need a `QApplication`.
class SystemFileDialogs : public FileDialogs {
public:
    explicit SystemFileDialogs(QString storageFolder) : storageFolder_(std::move(storageFolder)) {}

    void open(const QString& description, const QString& patterns, QObject* context, Chosen chosen) override;
    void save(const QString& fileName, QObject* context, Chosen chosen) override;

private:
    QString storageFolder_;
};

} // namespace outland
