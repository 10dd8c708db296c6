/*
 * Reads sounds whose header has one fixed layout of 44 bytes.
 */
#include "platform/Wav.h"

#include <QtEndian>

namespace outland {

std::optional<Wav> Wav::parse(const QByteArray& file) {
    constexpr qsizetype kHeaderBytes = 44;
    // The fields are read at fixed offsets, so a file with a further chunk before "data" is
    // refused. The size check comes first and covers every read below.
    if (file.size() < kHeaderBytes || file.mid(8, 8) != "WAVEfmt " || file.mid(36, 4) != "data")
        return std::nullopt;

    const int channels = qFromLittleEndian<quint16>(file.constData() + 22);
    const int sampleRate = qFromLittleEndian<qint32>(file.constData() + 24);
    const int sampleBits = qFromLittleEndian<quint16>(file.constData() + 34);
    if (channels < 1 || channels > 2 || sampleRate <= 0 || sampleBits != 16)
        return std::nullopt;
    return Wav{channels, sampleRate, file.mid(kHeaderBytes)};
}

} // namespace outland
