#include "core/hand_off_poll.h"

#include "core/main_hlavni.h"

registry handOffValue() {
    registry value;
    value.Appname(QStringLiteral("QZ4"));
    value.Section(QStringLiteral("set"));
    value.Key(QStringLiteral("command"));
    return value;
}

HandOffPoll::HandOffPoll(QString traceObject, std::chrono::milliseconds interval, Action action)
    : m_traceObject(std::move(traceObject)), m_action(std::move(action)) {
    m_timer.setInterval(interval);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

void HandOffPoll::poll() {
    Main_hlavni::ZapisDoLogu(m_traceObject, QStringLiteral("timer"), QString());
    if (m_acting)
        return;
    registry hodnota = handOffValue();
    hodnota.RegGet();
    const QString value = hodnota.Setting();
    if (value.isEmpty())
        return;
    m_acting = true;
    struct Done {
        bool& acting;
        ~Done() { acting = false; }
    } done{m_acting};
    m_action(value);
    hodnota.RegDelIfEqual(value);
}
