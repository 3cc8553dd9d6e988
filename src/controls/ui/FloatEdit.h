// Numeric edit: takes the digits and the decimal point.
#pragma once

#include "controls/ui/FilterEdit.h"

class CFloatEdit : public CFilterEdit {
    Q_OBJECT

public:
    explicit CFloatEdit(QWidget* parent = nullptr) : CFilterEdit(EditFilterKind::Float, parent) {}
};
