#include "printer/CPdfPrinter.h"

namespace dodezo {

void CPdfPrinter::SendPaperComment() {}

void CPdfPrinter::SendMediaTypeComment() {}

} // namespace dodezo
