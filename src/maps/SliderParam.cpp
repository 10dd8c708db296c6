/*
 * Keeps a slider's value within its range and announces changes.
 */
#include "maps/SliderParam.h"

#include <algorithm>
#include <utility>

namespace outland {

SliderParam::SliderParam(QString labelText, Range range, int value, double labelFactor)
    : labelText_(std::move(labelText)), range_(range), value_(value), labelFactor_(labelFactor) {}

void SliderParam::setValue(int value) {
    value = std::clamp(value, range_.minimum, range_.maximum);
    // Compared after clamping, so pushing on past an end emits nothing.
    if (std::exchange(value_, value) != value)
        emit valueChanged();
}

} // namespace outland
