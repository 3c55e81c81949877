#pragma once

#include "printhost/Files.h"
#include "printhost/core/Drawing.h"

namespace printhost {

// The picture of an uncompressed bottom-up BMP file, with its header as the file has it. Any other file is a BadFile.
Picture ReadBmp(const InputFile& file);

} // namespace printhost
