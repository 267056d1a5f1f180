// Cursor windows for player tests: each records the play-position messages
// it receives into a log that several windows may share, so that the order
// across windows shows. Test (main) thread; needs a QCoreApplication.
#pragma once

#include "PlayPositionEvent.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <vector>

class PlayWindow;

struct PlayMessage {
    const PlayWindow *window;
    PlayCode code;
    PlayPosition position;
};

using PlayMessages = std::vector<PlayMessage>;

class PlayWindow final : public QObject {
public:
    explicit PlayWindow(PlayMessages &log) : m_log(log) {}
    bool event(QEvent *event) override;

private:
    PlayMessages &m_log;
};

// Delivers posted events until done() holds; false when timeout passed first.
bool deliverUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);

// The codes of log (of window, when given), without the refresh code 4,
// whose count depends on how fast the machine runs.
std::vector<int> codesOf(const PlayMessages &log, const PlayWindow *window = nullptr);

// True when log holds a message with code (from window, when given).
bool received(const PlayMessages &log, PlayCode code, const PlayWindow *window = nullptr);

// The one application object of the test program, made on first use.
void ensureApplication();
