import QtQuick

// One of the game's word marks, as high as its width asks for.
Image {
    property string name: "logoQuellcrestBlackStrokeWhite"
    readonly property real heightPerWidth: implicitWidth > 0 ? implicitHeight / implicitWidth : 0

    source: "image://texture/" + name
    height: width * heightPerWidth
    mipmap: true
}
