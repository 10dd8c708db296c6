pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A row or column of tabs. Its owner answers `activated` by setting `currentIndex`.
GridLayout {
    id: bar

    property alias labels: tabs.model
    property int currentIndex: 0
    property bool vertical: false
    property real tabWidth: 0
    property real tabHeight: Theme.touchSize

    signal activated(int index)

    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: 8
    columnSpacing: 8

    Repeater {
        id: tabs

        Button {
            required property int index
            required property string modelData

            Layout.fillWidth: true
            Layout.minimumWidth: bar.tabWidth
            Layout.preferredHeight: bar.tabHeight
            text: modelData
            highlighted: index === bar.currentIndex
            onClicked: bar.activated(index)
        }
    }
}
