// An image opened on the page: its file's header read by the shared reader, the bytes it
// asks for handed over by the page, a slice of the file at a time, so that only those are
// read and nothing leaves the device. Its size goes into the page's pixels field.
#include <emscripten/emscripten.h>

#include "core/format.h"
#include "plan/pixels.h"
#include "web/page.h"

namespace {

ImageHeader Header;
unsigned char Bytes[HEADER_WANT_MAX];
char Problem[256];

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void PageImageStart()
{
    StartImageHeader(&Header);
}

// The bytes wanted next: from this offset (exact as a double up to 2^53), this many, into
// this buffer.
EMSCRIPTEN_KEEPALIVE double PageImageAt()
{
    return (double)Header.at;
}

EMSCRIPTEN_KEEPALIVE int PageImageWant()
{
    return Header.want;
}

EMSCRIPTEN_KEEPALIVE unsigned char* PageImageBuffer()
{
    return Bytes;
}

// got bytes handed over: 0 when more are wanted; 1 when the image's size is in the pixels
// field; 2 when the file is refused, for the reason PageImageProblem gives.
EMSCRIPTEN_KEEPALIVE int PageImageRead(int got)
{
    int status = ReadImageHeader(&Header, Bytes, got);
    if (status == HEADER_MORE)
        return 0;
    double pixels[2];
    if (status == HEADER_DONE && !HeaderPixels(&Header, pixels, Problem, sizeof Problem)) {
        char text[2 * FIXED_TEXT_MAX];
        FormatTextN(text, sizeof text, "%0fx%0f", pixels[0], pixels[1]);
        SetPageText(ID_PIXELS, text);
        return 1;
    }
    if (status != HEADER_DONE)
        FormatTextN(Problem, sizeof Problem, "%s", Header.problem);
    return 2;
}

EMSCRIPTEN_KEEPALIVE const char* PageImageProblem()
{
    return Problem;
}

}  // extern "C"
