/*
 * Keeps 32 record slots and an ordered list of pointers into them. A slot is free while its name
 * is empty, and list entries past the count point at slot 0, so none is ever null. Adding takes a
 * free slot and stamps it with a new serial; removing frees the slot and closes the gap.
 */
#include "app/MainFrameState.h"

MainFrameState::MainFrameState() {
    for (int slot = 0; slot < MAX_INVERTERS; ++slot) ResetInverterSlot(slot);
    for (CStandInfo*& entry : m_pInverter) entry = &m_Inverter[0];
    for (int i = 0; i < WAVE_REGS; ++i) m_nWave[i] = i;
}

MainFrameState::~MainFrameState() = default;

bool MainFrameState::AddInverter(const std::string& name) {
    // An empty name would leave the slot free and let it be listed twice.
    if (name.empty()) return false;
    if (m_nInverterCount < 0 || m_nInverterCount >= MAX_INVERTERS) return false;
    for (int slot = 0; slot < MAX_INVERTERS; ++slot) {
        if (!m_Inverter[slot].m_strName.empty()) continue;
        // Resetting before naming drops whatever the slot's previous drive left there, since
        // RemoveInverterAt only clears the name.
        ResetInverterSlot(slot);
        m_Inverter[slot].m_strName = name;
        // Serials start at 1, so 0 from GetInverterSerial means there is no listed drive.
        m_nSlotSerial[slot] = ++m_nLastSerial;
        m_pInverter[m_nInverterCount] = &m_Inverter[slot];
        ++m_nInverterCount;
        return true;
    }
    return false;
}

bool MainFrameState::RemoveInverterAt(unsigned index) {
    if (m_nInverterCount <= 0 || m_nInverterCount > MAX_INVERTERS) return false;
    const unsigned count = static_cast<unsigned>(m_nInverterCount);
    if (index >= count) return false;
    m_pInverter[index]->m_strName.clear();
    // Example: removing index 0 of A, B, C leaves B, C, with the third entry back at slot 0 and a
    // count of 2.
    for (unsigned i = index; i + 1 < count; ++i) m_pInverter[i] = m_pInverter[i + 1];
    m_pInverter[count - 1] = &m_Inverter[0];
    --m_nInverterCount;
    return true;
}

bool MainFrameState::ResetInverterSlot(int slot) {
    if (slot < 0 || slot >= MAX_INVERTERS) return false;
    m_Inverter[slot].Reset();
    return true;
}

int MainFrameState::GetInverterCount() const { return m_nInverterCount; }

bool MainFrameState::GetInverterAt(unsigned index, CStandInfo*& record) {
    if (m_nInverterCount <= 0 || m_nInverterCount > MAX_INVERTERS) return false;
    // The index is unsigned, so a negative m_nCurInverter cast by GetCurrentInverter is rejected
    // here too.
    if (index >= static_cast<unsigned>(m_nInverterCount)) return false;
    record = m_pInverter[index];
    return true;
}

bool MainFrameState::GetCurrentInverter(CStandInfo*& record) {
    return GetInverterAt(static_cast<unsigned>(m_nCurInverter), record);
}

std::string MainFrameState::GetInverterName(unsigned index) const {
    if (m_nInverterCount <= 0 || m_nInverterCount > MAX_INVERTERS) return "";
    if (index >= static_cast<unsigned>(m_nInverterCount)) return "";
    return m_pInverter[index]->m_strName;
}

bool MainFrameState::FindInverterByName(const std::string& name, int& index) const {
    for (int i = 0; i < m_nInverterCount && i < MAX_INVERTERS; ++i) {
        // The comparison is exact and case-sensitive; only listed entries are searched, never free
        // slots.
        if (m_pInverter[i]->m_strName == name) {
            index = i;
            return true;
        }
    }
    return false;
}

bool MainFrameState::IsAddressInList(int address) const {
    for (int i = 0; i < m_nInverterCount && i < MAX_INVERTERS; ++i) {
        if (m_pInverter[i]->m_nAddress == address) return true;
    }
    return false;
}

std::uint32_t MainFrameState::GetInverterSerial(unsigned index) const {
    if (m_nInverterCount <= 0 || m_nInverterCount > MAX_INVERTERS) return 0;
    if (index >= static_cast<unsigned>(m_nInverterCount)) return 0;
    // The slot is found by address, since the list holds pointers and the serials are kept per
    // slot.
    const int slot = SlotOf(*m_pInverter[index]);
    return slot >= 0 ? m_nSlotSerial[slot] : 0;
}

void MainFrameState::AddLog(const std::string& /*text*/) {}

int MainFrameState::SlotOf(const CStandInfo& record) const
{
    // Compares addresses, not contents, so a copy of a record gives -1.
    for (int i = 0; i < MAX_INVERTERS; ++i)
        if (&m_Inverter[i] == &record) return i;
    return -1;
}
