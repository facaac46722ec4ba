// An invisible control that raises Tick once each time the seconds of the clock change, polling the
// program's clock every 200 ms while it is switched on.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class MyTimer : public QObject {
    Q_OBJECT
public:
    explicit MyTimer(QObject* parent = nullptr);

    bool myEnabled() const { return m_enabled; }
    void setMyEnabled(bool enabled);

    // One poll of the inner timer: reads the time of day and raises Tick when its text changed since the
    // last poll. Does nothing while switched off. The inner timer calls it; tests call it between steps of
    // a set clock.
    void poll();

Q_SIGNALS:
    void Tick();

private:
    bool m_enabled = false;
    QTimer m_timer1{this};
    QString m_label1 = QStringLiteral("Label1"); // the last clock text
};
