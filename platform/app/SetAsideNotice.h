// Tells the user of each settings file that could not be read whole and was
// set aside, with a warning box naming the file kept. Settings may be
// written on any thread, some under a folder lock, so a report waits for
// the event loop; reports still waiting when the notice ends (settings
// saved while the program closes) are shown then. Made and ended on the UI
// thread.
#pragma once

#include "SetAside.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace orux {

class SetAsideNotice final : public QObject {
public:
    // messageTemplate: the warning, with %1 for the path of the kept file.
    explicit SetAsideNotice(QString messageTemplate);
    ~SetAsideNotice() override;

    SetAsideNotice(const SetAsideNotice &) = delete;
    SetAsideNotice &operator=(const SetAsideNotice &) = delete;

private:
    // What the writing threads share with the notice; a report that comes
    // after the notice has ended finds it closed.
    struct Reports {
        std::mutex lock;
        bool open = true;
        QStringList pending;
    };

    void showPending();

    QString m_template;
    std::shared_ptr<Reports> m_reports = std::make_shared<Reports>();
    settings::SetAsideReport m_previous;
};

} // namespace orux
