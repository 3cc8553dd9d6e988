// The main list view in the middle column of the main window: one report list
// of seven columns whose rows follow the frame's current drive, page, group,
// record mode and capacity. The frame's 100 ms tick refreshes it; a double
// click on the parameter page opens the parameter edit dialog.
#pragma once

#include <QPointer>
#include <QTableWidget>

#include "app/ui/FrameParts.h"
#include "views/KestravViewCore.h"
#include "views/ui/DataAmend.h"

class CMainFrame;

class CKestravView : public QTableWidget, public IListView, private IListRows {
    Q_OBJECT
public:
    static constexpr QRgb kTextColor = 0xFF5574B9;  // RGB(85, 116, 185)

    CKestravView(CMainFrame& frame, QWidget* parent = nullptr);

    // The per-tick refresh (the frame's 100 ms timer).
    void RefreshList() override;
    // Titles and widths of the columns for the frame's page and record mode.
    void SetColumns();
    // Opens the parameter edit dialog for the selection mark's row.
    void OnDblclk();

    // The row last selected (by a click or by the record ring); -1 when none
    // since the rows were last deleted.
    int GetSelectionMark() const { return m_nSelectionMark; }
    // The edit dialog while it is open.
    CDataAmend* GetAmendDialog() const { return m_pAmend; }
    const CKestravViewCore& Core() const { return m_core; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // IListRows
    int GetRowCount() const override;
    void DeleteAllRows() override;
    void AppendRow() override;
    std::string GetCellText(int row, int column) const override;
    void SetCellText(int row, int column, const std::string& text) override;
    void SelectRow(int row) override;
    void SetColumns(int page, int recordMode) override;

    void ApplyColumns(const ListColumns& columns);

    CMainFrame& m_frame;
    CKestravViewCore m_core;
    int m_nSelectionMark = -1;
    QPointer<CDataAmend> m_pAmend;
};
