/*
 * Asks the server for its sinks or sources and for its default device, and builds a list from the
 * two answers. load() starts both requests and sleeps while callbacks on the main loop thread copy
 * the texts, which last only as long as the callback. Each final answer lowers m_pending through
 * done(), which also wakes load(). The lock is given up only inside the waits, so the fields need
 * no other guard.
 */
#include "platform/audio/PulseDeviceList.h"

#include "resources/audio/AudioTexts.h"

#include <pulse/pulseaudio.h>

#include <cstdio>
#include <cstring>

namespace orux::audio {

namespace {

// Cuts text to size - 1 bytes, 255 for an entry's fields, and turns null into an empty text.
template <std::size_t size>
void copyText(char (&target)[size], const char *text)
{
    std::snprintf(target, sizeof target, "%s", text ? text : "");
}

// Called once per sink or source, then once more with eol set.
template <class Info>
void deviceFound(pa_context *, const Info *info, int eol, void *userdata)
{
    auto *list = static_cast<PulseDeviceList *>(userdata);
    // eol is 0 for an entry, positive at the end and negative on an error; info may be read only
    // when it is 0.
    if (eol)
        list->done(eol > 0);
    else
        list->add(info->name, info->description, info->sample_spec.channels);
}

// The direction is a template argument because userdata already carries the list. A null info
// means that the request failed.
template <AudioDirection direction>
void serverFound(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *list = static_cast<PulseDeviceList *>(userdata);
    if (info)
        list->setDefault(direction == AudioDirection::Output ? info->default_sink_name
                                                             : info->default_source_name);
    list->done(info != nullptr);
}

} // namespace

AudioError PulseDeviceList::load(PulseConnection &connection, AudioDirection direction)
{
    m_connection = &connection;
    m_count = 0;
    m_defaultName[0] = '\0';
    m_ok = true;
    // One for the device list and one for the server's information, set before either callback can
    // run.
    m_pending = 2;
    pa_context *context = connection.context();
    pa_operation *devices = nullptr;
    pa_operation *server = nullptr;
    if (direction == AudioDirection::Output) {
        devices = pa_context_get_sink_info_list(context, deviceFound<pa_sink_info>, this);
        server = pa_context_get_server_info(context, serverFound<AudioDirection::Output>, this);
    } else {
        devices = pa_context_get_source_info_list(context, deviceFound<pa_source_info>, this);
        server = pa_context_get_server_info(context, serverFound<AudioDirection::Input>, this);
    }
    // One deadline for both, so that a stalled server costs one timeout, not two.
    const PulseConnection::Clock::time_point until = PulseConnection::deadline();
    // Both are finished, so that no callback comes after the list has gone.
    const bool devicesAnswered = connection.finish(devices, until);
    const bool serverAnswered = connection.finish(server, until);
    if (!devicesAnswered || !serverAnswered)
        return AudioError::NoAnswer;
    // finish() passes null operations, so they are caught here. m_pending stays above 0 when an
    // operation ended without its last callback.
    return devices && server && m_pending == 0 && m_ok ? AudioError::None : AudioError::NoServer;
}

std::vector<AudioDeviceInfo> PulseDeviceList::infos() const
{
    std::vector<AudioDeviceInfo> list;
    list.reserve(m_count);
    for (std::size_t i = 0; i < m_count; ++i) {
        const Entry &entry = m_entries[i];
        // 520 bytes: two texts of up to 255 and 10 for the rest of the format and the closing
        // zero.
        char shown[2 * kTextSize + 8];
        if (describedAlike(i))
            std::snprintf(shown, sizeof shown, audio_text::kDeviceApart, entry.description, entry.name);
        else
            copyText(shown, entry.description);
        // Without a default, m_defaultName is empty and matches no named device.
        list.push_back({shown, entry.channels, std::strcmp(entry.name, m_defaultName) == 0});
    }
    return list;
}

bool PulseDeviceList::describedAlike(std::size_t index) const
{
    for (std::size_t i = 0; i < m_count; ++i)
        if (i != index && std::strcmp(m_entries[i].description, m_entries[index].description) == 0)
            return true;
    return false;
}

void PulseDeviceList::add(const char *name, const char *description, int channels)
{
    // Devices past the 64th are left out, so they can be neither listed nor opened by number.
    if (m_count == kMaxDevices)
        return;
    Entry &entry = m_entries[m_count++];
    copyText(entry.name, name);
    copyText(entry.description, description && *description ? description : name);
    entry.channels = channels;
}

void PulseDeviceList::setDefault(const char *name)
{
    copyText(m_defaultName, name);
}

void PulseDeviceList::done(bool ok)
{
    // One failed answer spoils the whole load, whichever comes first.
    m_ok = m_ok && ok;
    --m_pending;
    m_connection->signal();
}

} // namespace orux::audio
