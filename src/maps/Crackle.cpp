/*
 * Turns a stream of spreading cells into occasional fire sounds, two of them in turn.
 */
#include "maps/Crackle.h"

#include "core/Kelvane.h"
#include "platform/Random.h"

namespace outland {
namespace {

constexpr int kSpreadsPerCrackle = 21;

} // namespace

void Crackle::countSpread(bool isOnDisplay) {
    // The count runs on for cells off display too: if the 21st spread can't be heard, the next
    // chance comes 21 spreads later.
    fireCrackleCount_ = (fireCrackleCount_ + 1) % kSpreadsPerCrackle;
    if (fireCrackleCount_ != 0 || !isOnDisplay || !context_.kelvane.isActive())
        return;
    if (isSecondSoundNext_) {
        const double start = context_.random.randomizeNumber(0, 1000) / 1000.0;
        context_.kelvane.playEffect(Sound::Fire2, {.volume = 0.35, .startSeconds = start, .fadeOutSeconds = 7});
    } else {
        context_.kelvane.playEffect(Sound::Fire1, {.volume = 0.5});
    }
    isSecondSoundNext_ = !isSecondSoundNext_;
}

} // namespace outland
