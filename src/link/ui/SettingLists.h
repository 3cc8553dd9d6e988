#pragma once

// The drop-down lists of the serial settings, shared by the connection
// dialog and the terminal: a list filled from one of the entry tables of
// link/SerialOptions.h, and the selection of an entry by its text.

#include <QComboBox>
#include <QString>

#include <array>
#include <cstddef>
#include <string>

#include "link/SerialOptions.h"

// A new list under parent named name, holding the entries in their order.
template <std::size_t N>
QComboBox* MakeSettingList(QWidget* parent, const char* name, const std::array<const char*, N>& entries)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const char* e : entries)
        list->addItem(QString::fromLatin1(e));
    return list;
}

// Selects the first entry that begins with text (none when no entry does).
template <std::size_t N>
void SelectSettingText(QComboBox* list, const std::array<const char*, N>& entries, const std::string& text)
{
    list->setCurrentIndex(FindEntryStartingWith(entries, text));
}
