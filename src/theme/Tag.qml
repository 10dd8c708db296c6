import QtQuick

// A line of text that can be read on any ground. Without a text it is not there.
Rectangle {
    id: tag

    property alias text: label.text
    property real maximumTextWidth: parent.width / 3

    width: Math.ceil(label.width) + 28
    height: Math.ceil(label.height) + 8
    radius: height / 2
    color: Theme.scrim
    visible: text !== ""

    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.maximumTextWidth)
        font.weight: Font.DemiBold
        elide: Text.ElideMiddle
        maximumLineCount: 1
    }
}
