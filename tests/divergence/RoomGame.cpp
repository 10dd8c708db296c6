#include "divergence/RoomGame.h"

#include "core/GameDataCodec.h"
#include "units/Unit.h"

namespace outland::test {
namespace {

constexpr int kGroundSide = 96;
constexpr int kFramesPerSecond = 30;
constexpr int kFramesPerSample = 3;
constexpr int kFramesPerDeedAlone = 10;
constexpr int kFramesPerDeedPerPlayer = 3;
constexpr double kMaxWaitSeconds = 60;
constexpr double kMaxBurnOutSeconds = 600;
constexpr int kVoteLockSeconds = 60;
constexpr int kQuietSeconds = 2;
constexpr double kFireAfterResetSeconds = 0.2;
constexpr int kPausedSeconds = 4;
constexpr double kBudget = 150; // Enough for every unit in a room of two.

// One way; each line keeps its delay for the whole game.
constexpr int kFewestDelayMs = 20;
constexpr int kMostDelayMs = 100;

constexpr TerrainTypes kFuel{TerrainType::TREE, TerrainType::BUSH, TerrainType::GRASS, TerrainType::CHAPARRAL};

} // namespace

RoomGame::RoomGame(Terms terms)
    : terms_(terms), choices_(terms.seed), scenario_(variedGround(kGroundSide), kBudget, {.zombieSeed = terms.seed}) {}

void RoomGame::play() {
    const double playSeconds = terms_.isShort ? 20 : 60;
    waitUntilInStep(seat("Chief").member);
    for (int index = 1; index < terms_.players; ++index)
        waitUntilInStep(seat("P" + QString::number(index)).member);
    Member& chief = *commander();
    const QPointF fire = spotFor(chief, kFuel);
    chief.lightFire((fire / kBlitSize).toPoint(), (fire / kBlitSize).toPoint() + QPoint(4, 2));
    placeEveryUnit();
    endPhase("entry");
    playFor(playSeconds, "play");
    endPhase("play");
    seat("Late");
    playFor(playSeconds, "late joiner");
    endPhase("late joiner");
    resetDuringPush();
    endPhase("reset");
    playFor(playSeconds * 2 / 3, "after reset");
    endPhase("after reset");
    burnOut();
    checkpoint("end", false);
    endPhase("burn-out");
}

void RoomGame::endPhase(const QString& phase) {
    const qint64 bytes = trafficBytes();
    trafficByPhase_.emplace_back(phase, bytes - std::exchange(trafficSoFar_, bytes));
}

RoomGame::Seat& RoomGame::seat(const QString& name) {
    Member& member = scenario_.arrive(name);
    member.line().delaySeconds = choices_.between(kFewestDelayMs, kMostDelayMs) / 1000.0;
    Seat& seat = seats_.emplace_back(member, choices_);
    // The same players play the whole game, so that games compare from one build to the next.
    seat.player.keepEverybodyIn();
    if (terms_.talliesRecords) {
        QObject::connect(&member.room, &Room::received, &member.game,
                         [this, &member](const GameData& record, const QString& sender) {
                             QString kind = QString("action %1").arg(static_cast<int>(actionOf(record)), 2);
                             if (std::holds_alternative<TerrainNewBlits>(record) &&
                                 sender != member.room.gameMasterID())
                                 kind += " of a member";
                             Tally& tally = records_[kind];
                             ++tally.records;
                             tally.bytes += encodeGameData(record).size();
                         });
    }
    QObject::connect(&member.session.connection(), &MultiplayerConnection::showGameLobby, &member.game,
                     [&seat] { seat.isInLobby = true; });
    QObject::connect(&member.session.connection(), &MultiplayerConnection::joinFailed, &member.game,
                     [&seat] { seat.isInLobby = true; });
    scenario_.enter(member);
    return seat;
}

void RoomGame::waitUntilInStep(Member& member) {
    for (int frame = 0; !isInStep(member); ++frame) {
        require(frame < kMaxWaitSeconds * kFramesPerSecond, "a member did not get into the game");
        this->frame(false);
    }
}

// Round the room, the explosive by the commander, who alone may place one.
void RoomGame::placeEveryUnit() {
    std::vector<Member*> members;
    for (Seat& seat : seats_)
        members.push_back(&seat.member);
    std::size_t turn = 0;
    for (const QVariant& offer : PanelAddUnits::offers()) {
        const auto type = static_cast<UnitType>(offer.value<UnitOffer>().type);
        Member& member = type == UnitType::EXPLOSIVE ? *commander() : *members[turn++ % members.size()];
        const std::vector<Unit*>& units = member.units.unitList();
        // A smokejumper waits in its plane.
        const auto isWaiting = [](const Unit* unit) { return unit->isMyUnit() && !unit->isPlaced(); };
        member.panels.panelAddUnits()->add(type);
        for (int frame = 0; frame < kFramesPerSecond && std::ranges::none_of(units, isWaiting); ++frame)
            this->frame(false);
        const auto unit = std::ranges::find_if(units, isWaiting);
        if (unit == units.end()) {
            const QString why = member.notices.hasAlert() ? member.notices.alertTitle() : QString();
            notes_ << QString("%1 did not come %2").arg(offer.value<UnitOffer>().icon, why);
            continue;
        }
        const TerrainTypes& nearby = (*unit)->traits().placement.nearby;
        member.drag((*unit)->position(), spotFor(member, nearby));
        for (int frame = 0; frame < kFramesPerSecond / 2; ++frame)
            this->frame(false);
    }
}

void RoomGame::playFor(double seconds, const QString& phase) {
    const int framesPerCheckpoint = (terms_.isShort ? 5 : 10) * kFramesPerSecond;
    const int frames = roundToInt(seconds * kFramesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        this->frame(true);
        if (frame % framesPerCheckpoint == 0)
            checkpoint(QString("%1 %2 s").arg(phase).arg(frame / kFramesPerSecond));
    }
}

// The newcomer asks for the map while a reset vote is open, and the vote passes before the map has come.
void RoomGame::resetDuringPush() {
    const auto isVoting = [this] {
        return std::ranges::any_of(seats_, [](const Seat& seat) {
            return seat.member.panels.resetVotePanel()->isShown() || seat.member.panels.kickVotePanel()->isShown();
        });
    };
    // Until the outcome of the last has reached everybody, since it closes whatever question is shown.
    for (int frame = 0, quiet = 0; quiet < kQuietSeconds * kFramesPerSecond; ++frame) {
        require(frame < kMaxWaitSeconds * kFramesPerSecond, "a vote never ended");
        quiet = isVoting() ? 0 : quiet + 1;
        for (Seat& seat : seats_)
            seat.player.answerVotes();
        this->frame(false);
    }

    Seat* caller = nullptr;
    for (Seat& seat : seats_) {
        if (isInStep(seat.member) && !seat.member.room.isGameMaster() &&
            (!caller || seat.member.room.playerName().startsWith("Late")))
            caller = &seat;
    }
    require(caller, "nobody but the commander is in the game to ask for a reset");
    Member& member = caller->member;
    // A player who asked within the last minute must wait.
    for (int attempt = 0; attempt < 2 && !isVoting(); ++attempt) {
        if (attempt > 0) {
            for (int frame = 0; frame < (kVoteLockSeconds + 1) * kFramesPerSecond; ++frame) {
                if (frame % kFramesPerSecond == 0) {
                    for (Seat& seat : seats_)
                        seat.member.session.lifecycle().resetIdle();
                }
                this->frame(false);
            }
        }
        member.panels.hud()->press(Hud::ResetButton);
        for (int frame = 0; frame < kFramesPerSecond && !isVoting(); ++frame)
            this->frame(false);
    }
    require(isVoting(), "the reset vote did not open");

    // The votes are cast as soon as the commander begins to send the newcomer the map.
    Member& chief = *commander();
    Member& newcomer = seat("Newcomer").member;
    bool isRequested = false;
    bool hasMap = false;
    bool isReset = false;
    // They read what lives only here, so they must not outlast the call, even if it throws.
    struct Connections : std::vector<QMetaObject::Connection> {
        ~Connections() {
            for (const QMetaObject::Connection& connection : *this)
                QObject::disconnect(connection);
        }
    } connections;
    connections.push_back(QObject::connect(
        &chief.room, &Room::received, &chief.game, [&](const GameData& record, const QString& senderID) {
            isRequested |= std::holds_alternative<RequestMapData>(record) && senderID == newcomer.room.myUserID();
        }));
    connections.push_back(
        QObject::connect(&newcomer.room, &Room::received, &newcomer.game, [&](const GameData& record) {
            const auto* chunk = std::get_if<TerrainNewUser>(&record);
            hasMap |= chunk && chunk->lastChunk && newcomer.room.isTarget(chunk->targetUser);
        }));
    connections.push_back(QObject::connect(&member.session.lifecycle(), &GameLifecycle::gameReset, &member.game,
                                           [&] { isReset = true; }));
    for (int frame = 0; !isRequested; ++frame) {
        require(frame < kMaxWaitSeconds * kFramesPerSecond, "the newcomer did not ask for the map");
        this->frame(false);
    }
    for (Seat& seat : seats_) {
        if (&seat.member != &newcomer && seat.member.panels.resetVotePanel()->isShown())
            seat.member.panels.resetVotePanel()->answer(true);
    }
    for (int frame = 0; !isReset; ++frame) {
        require(frame < 10 * kFramesPerSecond, "the reset vote did not pass");
        this->frame(false);
    }
    const bool wasCut = !hasMap;
    for (int frame = 0; frame < roundToInt(kFireAfterResetSeconds * kFramesPerSecond); ++frame)
        this->frame(false);
    notes_ << (wasCut ? "the reset cut the newcomer's way in" : "the newcomer had the map before the reset");
    require(member.room.isGameMaster(), "the player who asked for the reset does not command");
    const QPointF fire = spotFor(member, kFuel);
    member.lightFire((fire / kBlitSize).toPoint(), (fire / kBlitSize).toPoint() + QPoint(3, 3));
}

// Nobody lights another fire, and the game runs at top speed until all that burn have gone out on every screen.
void RoomGame::burnOut() {
    Member* chief = commander();
    require(chief, "the room has no commander");
    SliderParam& speed = *chief->panels.panelMainMenu()->gameSpeedSlider();
    speed.setValue(0);
    speed.setValue(speed.maximum());
    const auto burns = [](const Seat& seat) {
        return seat.member.panels.hud()->isShown() && seat.member.count(TerrainState::FIRE) > 0;
    };
    int frame = 0;
    for (; std::ranges::any_of(seats_, burns) && frame < kMaxBurnOutSeconds * kFramesPerSecond; ++frame) {
        if (frame % kFramesPerSecond == 0) {
            for (Seat& seat : seats_)
                seat.member.session.lifecycle().resetIdle();
        }
        this->frame(false);
    }
    if (std::ranges::any_of(seats_, burns))
        notes_ << "a fire still burnt after ten minutes at top speed";
    // As in the soak, the game pauses before the copies are compared, so that nothing is on its way: neither the
    // updates of the last frames at top speed nor the members' cuts, which wait for their turn every other second.
    speed.setValue(0);
    for (int after = 0; after < kPausedSeconds * kFramesPerSecond; ++after)
        this->frame(false);
    notes_ << QString("burnt out in %1 s at top speed").arg(frame / kFramesPerSecond);
}

void RoomGame::frame(bool isActing) {
    // Each player is slower in a crowd, as in the soak.
    const int framesPerDeed = kFramesPerDeedAlone + kFramesPerDeedPerPlayer * static_cast<int>(seats_.size());
    for (Seat& seat : seats_) {
        seat.player.moveFinger();
        if (!isActing)
            continue;
        if (choices_.oneIn(seat.member.room.isGameMaster() ? kFramesPerSecond : framesPerDeed))
            seat.player.act();
        if (choices_.oneIn(2 * kFramesPerSecond))
            seat.player.answerVotes();
    }
    const Member* chief = commander();
    scenario_.run(Clock::kFrameSeconds);
    gameSeconds_ += Clock::kFrameSeconds * (chief ? chief->clock.gameSpeed() : 1);
    if (++frames_ % kFramesPerSample == 0)
        sample();
    if (frames_ % kFramesPerSecond == 0)
        readAlerts();
}

// One who is back in the lobby, by choice or not, comes straight back.
void RoomGame::readAlerts() {
    for (Seat& seat : seats_) {
        NoticeBoard& notices = seat.member.notices;
        for (; notices.hasAlert(); notices.pressAlertButton()) {
            if (notices.alertTitle() == "Lost connection!")
                notes_ << seat.member.room.playerName() + " lost the connection: " + notices.alertMessage();
        }
        if (std::exchange(seat.isInLobby, false))
            scenario_.enter(seat.member);
    }
}

void RoomGame::sample() {
    const Member* chief = commander();
    if (!chief)
        return;
    for (const Seat& seat : seats_) {
        // The others are measured against the commander's copy. A player who commands for a while and then is a
        // member again starts afresh, so that what differed before its command does not seem to last through it.
        if (&seat.member == chief || !isInStep(seat.member) || !isInStep(*chief)) {
            lasting_.forget(seat.member);
            continue;
        }
        Differing differing;
        compareCopies(*chief, seat.member, &differing);
        lasting_.note(seat.member, differing, gameSeconds_);
    }
}

void RoomGame::checkpoint(const QString& label, bool isDuringPlay) {
    Checkpoint point{label, gameSeconds_};
    const Member* chief = commander();
    if (chief) {
        for (const Seat& seat : seats_) {
            if (&seat.member == chief || !isInStep(seat.member))
                continue;
            Differing differing;
            point.divergence += compareCopies(*chief, seat.member, &differing);
            ++point.members;
            for (const auto& [name, what] : differing)
                point.details << QString("%1: %2: %3").arg(seat.member.room.playerName(), name, what);
        }
    } else {
        notes_ << label + ": the room has no one commander";
    }
    if (isDuringPlay)
        worstMedian_ = std::max(worstMedian_, medianGap(point.divergence.gaps));
    checkpoints_.push_back(std::move(point));
}

Member* RoomGame::commander() {
    Member* chief = nullptr;
    for (Seat& seat : seats_) {
        if (seat.member.room.isGameMaster()) {
            if (chief)
                return nullptr;
            chief = &seat.member;
        }
    }
    return chief;
}

qint64 RoomGame::trafficBytes() const {
    qint64 bytes = 0;
    for (const Seat& seat : seats_)
        bytes += seat.member.bytesCarried();
    return bytes;
}

/// The middle of a cell that suits, or of any cell if none does or anything goes.
QPointF RoomGame::spotFor(Member& member, const TerrainTypes& types) {
    std::vector<QPointF> spots;
    for (const TerrainCell& cell : member.map.grid().cells()) {
        if (types.isEmpty() || types.contains(cell.type))
            spots.push_back(cell.corner() + QPointF(kBlitSize, kBlitSize) / 2);
    }
    require(!spots.empty(), "no spot suits");
    return choices_.among(spots);
}

} // namespace outland::test
