// Hexadecimal edit: takes the digits and the letters A to F in either case.
#pragma once

#include "controls/ui/FilterEdit.h"

class CHexEdit : public CFilterEdit {
    Q_OBJECT

public:
    explicit CHexEdit(QWidget* parent = nullptr) : CFilterEdit(EditFilterKind::Hex, parent) {}
};
