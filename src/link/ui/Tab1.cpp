#include "link/ui/Tab1.h"

#include <QMetaObject>

CTab1::CTab1(const CommSetting& commSet, QWidget* parent, const PortMap* map)
    : QWidget(parent), m_map(map != nullptr ? *map : PortMap::Active()), m_comm(nullptr, &m_map),
      m_core(m_comm, commSet)
{
    m_core.SetNotice([this](const std::string& text) { PostNotice(text); });
    m_core.SetOnOpened([this](int nPort, const std::string& settings) {
        const QString q = QStringLiteral("COM%1 (%2) is open at %3")
                              .arg(nPort + 1)
                              .arg(QString::fromStdString(m_map.Path(nPort + 1)), QString::fromStdString(settings));
        QMetaObject::invokeMethod(this, [this, q] { emit portOpened(q); }, Qt::QueuedConnection);
    });
    OnInitDialog();
}

void CTab1::OnInitDialog()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(Tab1Core::kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_core.OnTimer(1); });
    m_timer.start();
    m_core.OpenPort();
}

void CTab1::PostNotice(const std::string& text)
{
    const QString q = QString::fromStdString(text);
    QMetaObject::invokeMethod(this, [this, q] { emit portNotice(q); }, Qt::QueuedConnection);
}
