#pragma once

#include "panels/Showable.h"

#include <QStringList>

namespace outland {

class LineTool;

/// The line tool's colour toggles. Closing the panel switches them off and leaves the drawing.
class PanelDrawTool : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList icons READ icons CONSTANT)
    Q_PROPERTY(int colour READ colour NOTIFY colourChanged)

public:
    explicit PanelDrawTool(LineTool& tool);

    /// One for each colour.
    static QStringList icons();

    /// The colour that is on, or -1.
    int colour() const;

    Q_INVOKABLE void toggle(int colour);

signals:
    void colourChanged();

private:
    LineTool& tool_;
};

} // namespace outland
