import QtQuick
import QtQuick.Templates as T

// Scrolls its one child up and down when it is too tall. A child of `availableWidth` keeps clear of the scroll bar.
Flickable {
    id: area

    readonly property real availableWidth: width - 14
    readonly property Item child: contentItem.children[0] ?? null
    // False leaves the bar out of sight while nothing moves.
    property bool keepsBarInSight: true

    implicitWidth: (child?.implicitWidth ?? 0) + 14
    implicitHeight: contentHeight
    contentHeight: child?.height ?? 0
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar { keptInSight: area.keepsBarInSight }
}
