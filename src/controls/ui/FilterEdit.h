// Single-line edit that refuses unwanted characters while the user types:
// the common base of the numeric and the hexadecimal edit.
#pragma once

#include "controls/EditFilter.h"

#include <QLineEdit>

class CFilterEdit : public QLineEdit {
    Q_OBJECT

public:
    CFilterEdit(EditFilterKind kind, QWidget* parent = nullptr);

    // One character typed into the edit: true when it is taken; a refused
    // character gets the modal refusal box and changes nothing.
    bool OnChar(char32_t nChar);

    // A refusal box is open, or its focus has not come back to the edit yet.
    bool IsRefusing() const { return m_bRefusing; }

signals:
    // The user left the edit. A focus change to the refusal box and back, or
    // to the edit's context menu, is not leaving.
    void editingLeft();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Refuse();
    void FilteredPaste();

    EditFilterKind m_kind;
    bool m_bRefusing = false;
};
