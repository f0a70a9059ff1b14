/*
 * Creates the printer on first request and keeps ownership; later calls share it.
 */
#include "view/COutputSession.h"

#include "view/DiagramPrinter.h"

QPrinter* COutputSession::GetPrinter() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setResolution(PRINT_RESOLUTION);
    }
    return m_pPrinter.get();
}
