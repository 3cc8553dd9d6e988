// The information page: owns the Modbus master's serial control and the
// link's core, and drives them from its 50 ms timer. It shows the prompt and
// the information list, whose value cells the core hands it in every tick.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "app/CommSetting.h"
#include "link/Tab1Core.h"
#include "link/ui/MSComm.h"

class QLabel;
class QTableWidget;

class CTab1 : public QWidget {
    Q_OBJECT

public:
    // commSet: the frame's serial settings; they must outlive the page.
    explicit CTab1(const CommSetting& commSet, QWidget* parent = nullptr, const PortMap* map = nullptr);

    Tab1Core& Core() { return m_core; }
    CMSComm& Comm() { return m_comm; }
    QLabel* GetPrompt() const { return m_staticPrompt; }
    QTableWidget* GetInfoList() const { return m_listInfo; }
    // Cells written since the page was made (value cells only).
    int GetCellWrites() const { return m_nCellWrites; }

signals:
    // A text the user must see about the port (it could not be opened, or it
    // was lost). Always delivered from the event loop, never inside a tick.
    void portNotice(const QString& text);
    // The port was opened: "COM1 (/dev/ttyUSB0) is open at 9600,N,8,1".
    // Delivered from the event loop like portNotice.
    void portOpened(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInitDialog();
    void SetupList();
    void SetInfoCell(int row, const std::string& text);
    void OnSize(int cx, int cy);
    void PostNotice(const std::string& text);

    const PortMap& m_map;
    CMSComm m_comm;  // declared before the core, which uses it
    Tab1Core m_core;
    QTimer m_timer;
    QLabel* m_staticPrompt = nullptr;
    QTableWidget* m_listInfo = nullptr;
    int m_nCellWrites = 0;
};
