/*
 * Takes a fresh list of candidates at each opening and clears the selection, since an old row
 * could now mean another player.
 */
#include "panels/KickPanel.h"

#include "connections/KickVote.h"

namespace outland {

void KickPanel::show() {
    playerList_ = vote_.candidates();
    emit changed();
    select(-1);
    setShown(true);
}

void KickPanel::select(int row) {
    selected_ = row < playerList_.size() ? row : -1;
    emit selectedChanged();
}

void KickPanel::onKickClicked() {
    if (selected_ < 0)
        return;
    vote_.start(playerList_[selected_]);
    hide();
}

} // namespace outland
