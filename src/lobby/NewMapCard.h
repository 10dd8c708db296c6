#pragma once

#include "core/OsType.h"
#include "core/TerrainType.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace outland {

/// The card that asks for the size and terrain of a blank map.
class NewMapCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY infoChanged)
    Q_PROPERTY(QStringList terrains READ terrains CONSTANT)

public:
    explicit NewMapCard(OsType osType);

    /// The size limit, until an error takes its place.
    QString info() const;
    bool hasError() const { return !error_.isEmpty(); }
    static QStringList terrains();

    /// Takes the sizes as typed, and an index into `terrains`, which is -1 while none is chosen.
    Q_INVOKABLE void create(const QString& widthText, const QString& heightText, int terrain);

signals:
    void infoChanged();
    void accepted(int width, int height, outland::TerrainType type);

private:
    std::optional<int> readSide(const char* name, const QString& text);

    int limit_;
    QString error_;
};

} // namespace outland
