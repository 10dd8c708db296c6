import QtQuick
import QtQuick.Layouts

// A slider under a label that its owner keeps in step with the value.
ColumnLayout {
    id: param

    property alias text: label.text
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    readonly property alias pressed: slider.pressed

    // The player, not the owner, changed the value.
    signal moved

    spacing: 0

    Label {
        id: label

        Layout.alignment: Qt.AlignHCenter
    }

    Slider {
        id: slider

        Layout.fillWidth: true
        stepSize: 1
        onMoved: param.moved()
    }
}
