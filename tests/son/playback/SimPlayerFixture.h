// The block player on a simulated output device whose clock the test runs,
// with an empty settings store, recorded message boxes and cursor windows.
#pragma once

#include "CSfPlay.h"
#include "ConfigHome.h"
#include "MessageBox.h"
#include "PlayWindow.h"
#include "PlayTestSound.h"
#include "platform/audio/DefaultBackend.h"
#include "platform/audio/SimBackend.h"

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

struct ShownMessage {
    QString text;
    orux::MessageIcon icon;
};

class SimPlayerFixture : public ConfigHome {
protected:
    void SetUp() override;
    void TearDown() override;

    // Applies change to the player's settings.
    template <typename Change>
    void changeSettings(Change change)
    {
        SfPlaySettings settings = player->settings();
        change(settings);
        player->setSettings(settings);
    }

    // Runs the device clock in steps of step frames until window (any, when
    // null) has received code 3; false when that takes too long.
    bool playToEnd(const PlayWindow *window = nullptr, std::uint64_t step = 1024);
    // Runs the clock until the device has played at least bytes bytes.
    bool playBytes(std::size_t bytes, std::uint64_t step = 4410);
    std::vector<std::uint8_t> played() const;

    orux::audio::SimBackend backend;
    PlayMessages log;
    PlayWindow window{log};
    std::vector<ShownMessage> shown;
    std::unique_ptr<CSfPlay> player;

private:
    orux::audio::AudioBackend *m_savedBackend = nullptr;
};
