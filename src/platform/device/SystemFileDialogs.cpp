/*
 * Sets up Qt's file dialogs and shows them without blocking: `open` and `save` return at once, and
 * the callback later gets the chosen path, or nothing if the player cancels.
 */
#include "platform/device/SystemFileDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QWindow>

namespace outland {
namespace {

void show(QFileDialog* dialog, QObject* context, FileDialogs::Chosen chosen) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // When the context goes first, its connection to the callback goes too, so the dialog is
    // deleted rather than left with nobody to answer.
    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QDialog::finished, context, [dialog, chosen = std::move(chosen)](int result) {
        const QString path = dialog->selectedFiles().value(0);
        chosen(result == QDialog::Accepted && !path.isEmpty() ? std::optional(path) : std::nullopt);
    });

    // Without a parent window the dialog could open behind the full-screen game.
    dialog->winId();
    // The window handle exists only once `winId` has created the native window.
    dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    dialog->show();
}

} // namespace

void SystemFileDialogs::open(const QString& description, const QString& patterns, QObject* context, Chosen chosen) {
    auto* dialog = new QFileDialog(nullptr, {}, storageFolder_);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    // "Maps" and "*.a *.b" become "Maps (*.a *.b)", the form from which Qt reads the patterns.
    dialog->setNameFilter(QStringLiteral("%1 (%2)").arg(description, patterns));
    show(dialog, context, std::move(chosen));
}

void SystemFileDialogs::save(const QString& fileName, QObject* context, Chosen chosen) {
    QDir().mkpath(storageFolder_);
    auto* dialog = new QFileDialog(nullptr, {}, storageFolder_);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(fileName);
    show(dialog, context, std::move(chosen));
}

} // namespace outland
