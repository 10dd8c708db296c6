#pragma once

#include "core/GameContext.h"
#include "platform/Timeline.h"
#include "platform/Voice.h"

#include <QObject>

#include <deque>

namespace outland {

/// Push-to-talk: records while the button is held, sends the recording to the room, and plays what arrives in turn.
class SoundRecorder : public QObject {
    Q_OBJECT

public:
    /// What arrives while this many messages wait is dropped.
    static constexpr std::size_t kMaxQueuedMessages = 16;

    SoundRecorder(const GameContext& context, Microphone& microphone, VoiceOutput& output);
    ~SoundRecorder() override;

    /// Who is recording or speaking; empty when nobody is.
    const QString& caption() const { return caption_; }
    bool isRecording() const { return isRecording_; }

    /// Clears the caption.
    void enable() { setCaption({}); }

    void startRecord();
    void stopRecord();

    /// Ends a recording and forgets the messages that still wait, which belong to the room being left.
    void leaveRoom();

signals:
    void changed();

private:
    struct Message {
        QByteArray sound;
        QString caption;
    };

    void setCaption(const QString& caption);
    void muteGame(bool isMuted);
    void takeSamples();
    void playSound(Message message);
    void playHead();
    void finishHead();

    GameContext context_;
    Microphone& microphone_;
    VoiceOutput& output_;
    QString caption_;
    bool isRecording_ = false;
    bool isPlaying_ = false;
    std::vector<float> recorded_;
    std::deque<Message> voiceMessageArray_;

    // Both on real time: players talk while the game is paused, and across a reset.
    Schedule recording_;
    Schedule playback_;
};

} // namespace outland
