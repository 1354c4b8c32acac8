// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/jpeg_image.h"

#include "platform/exception.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

namespace {

// Beyond this the decoded picture alone would take hundreds of megabytes: refused from the header.
constexpr long long maxPixels = 100'000'000;
// A legitimate progressive picture has about ten scans; thousands of tiny ones only burn time.
constexpr int maxScans = 500;
// Every scan goes over the whole picture again, so a few hundred repeats of a tiny scan keep
// a large picture decoding for many seconds. Scans times pixels is bounded too, which still
// leaves fifty scans to the largest picture accepted.
constexpr long long maxScanPixels = 5'000'000'000;
static_assert(maxScanPixels / maxPixels >= 50);
// The colours left to a picture on a 256-colour screen once the system has its own.
constexpr int paletteColours = 236;

// libjpeg's default error handler ends the process. Ours records the message and jumps back
// into the C-style function that called libjpeg; that function returns false and C++ code
// throws from there, so no exception ever crosses libjpeg's C frames.
struct ErrorManager
{
    jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Plain C data only: it must survive a longjmp without needing any destructor.
struct Session
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr progress;
};

struct Header
{
    JDIMENSION width;
    JDIMENSION height;
};

// Where the decoded rows go; the caller sizes the buffer from the header it read before.
struct Target
{
    unsigned char* pixels;
    size_t stride;
    JDIMENSION width;
    JDIMENSION height;
    boolean quantise;
    unsigned char palette[256][3];
    int colours;
};

ErrorManager* ErrorsOf(j_common_ptr info)
{
    return reinterpret_cast<ErrorManager*>(info->err);
}

[[noreturn]] void JumpBack(j_common_ptr info)
{
    ErrorManager* errors = ErrorsOf(info);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void IgnoreWarning(j_common_ptr)
{
}

int ScanLimit(const jpeg_decompress_struct& info)
{
    const long long pixels = std::max(1LL, static_cast<long long>(info.image_width) * info.image_height);
    return static_cast<int>(std::min<long long>(maxScans, maxScanPixels / pixels));
}

void LimitScans(j_common_ptr info)
{
    const jpeg_decompress_struct& picture = *reinterpret_cast<j_decompress_ptr>(info);
    const int limit = ScanLimit(picture);
    if (picture.input_scan_number <= limit)
        return;
    ErrorManager* errors = ErrorsOf(info);
    std::snprintf(errors->message, sizeof errors->message, "More than %d scans in the picture", limit);
    std::longjmp(errors->jump, 1);
}

void Open(Session* session, const unsigned char* data, unsigned long size)
{
    jpeg_create_decompress(&session->info);
    jpeg_mem_src(&session->info, data, size);
    jpeg_read_header(&session->info, TRUE);
}

void PrepareErrors(Session* session)
{
    session->info.err = jpeg_std_error(&session->errors.base);
    session->errors.base.error_exit = JumpBack;
    session->errors.base.output_message = IgnoreWarning;
}

// Returns false, with the message in session->errors, when libjpeg reports an error.
bool ReadHeader(Session* session, const unsigned char* data, unsigned long size, Header* header)
{
    PrepareErrors(session);
    if (setjmp(session->errors.jump)) {
        jpeg_destroy_decompress(&session->info);
        return false;
    }
    Open(session, data, size);
    header->width = session->info.image_width;
    header->height = session->info.image_height;
    jpeg_destroy_decompress(&session->info);
    return true;
}

void SetBestQuality(Session* session, boolean quantise)
{
    jpeg_decompress_struct& info = session->info;
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = 1;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.quantize_colors = quantise;
    if (quantise)
        info.desired_number_of_colors = paletteColours;
    session->progress.progress_monitor = LimitScans;
    info.progress = &session->progress;
}

bool FitsTarget(const jpeg_decompress_struct& info, const Target& target)
{
    const int components = target.quantise ? 1 : 3;
    return info.output_width == target.width && info.output_height == target.height &&
           info.output_components == components;
}

void CopyPalette(const jpeg_decompress_struct& info, Target* target)
{
    target->colours = info.actual_number_of_colors;
    for (int i = 0; i < info.actual_number_of_colors; ++i)
        for (int channel = 0; channel < 3; ++channel)
            target->palette[i][channel] = info.colormap[channel][i];
}

// Returns false, with the message in session->errors, when libjpeg reports an error.
bool DecodeInto(Session* session, const unsigned char* data, unsigned long size, Target* target)
{
    PrepareErrors(session);
    if (setjmp(session->errors.jump)) {
        jpeg_destroy_decompress(&session->info);
        return false;
    }
    Open(session, data, size);
    SetBestQuality(session, target->quantise);
    jpeg_start_decompress(&session->info);
    if (!FitsTarget(session->info, *target)) {
        std::snprintf(session->errors.message, sizeof session->errors.message, "Unexpected decoded size");
        jpeg_destroy_decompress(&session->info);
        return false;
    }
    while (session->info.output_scanline < session->info.output_height) {
        JSAMPROW row = target->pixels + session->info.output_scanline * target->stride;
        if (jpeg_read_scanlines(&session->info, &row, 1) != 1) {
            std::snprintf(session->errors.message, sizeof session->errors.message, "No more rows to decode");
            jpeg_destroy_decompress(&session->info);
            return false;
        }
    }
    if (target->quantise)
        CopyPalette(session->info, target);
    jpeg_finish_decompress(&session->info);
    jpeg_destroy_decompress(&session->info);
    return true;
}

QString Explain(const char* libjpegMessage)
{
    return QStringLiteral("Cannot load the JPEG picture: %1").arg(QString::fromLocal8Bit(libjpegMessage));
}

const unsigned char* BytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

}  // namespace

void TJPEGImage::LoadFromData(QByteArray data)
{
    Session session{};
    Header header{};
    if (!ReadHeader(&session, BytesOf(data), static_cast<unsigned long>(data.size()), &header))
        throw EJPEG(Explain(session.errors.message));
    if (static_cast<long long>(header.width) * header.height > maxPixels)
        throw EJPEG(QStringLiteral("Cannot load the JPEG picture: %1 by %2 pixels is too large")
                        .arg(header.width)
                        .arg(header.height));
    data_ = std::move(data);
    width_ = static_cast<int>(header.width);
    height_ = static_cast<int>(header.height);
    bitmap_ = QImage();
    failure_.reset();
}

int TJPEGImage::Width() const
{
    return width_;
}

int TJPEGImage::Height() const
{
    return height_;
}

bool TJPEGImage::Empty() const
{
    return width_ == 0 || height_ == 0;
}

const QImage& TJPEGImage::Bitmap(int screenDepth)
{
    if (failure_)
        throw EJPEG(*failure_);
    const bool quantise = screenDepth <= 8;
    const QImage::Format format = quantise ? QImage::Format_Indexed8 : QImage::Format_RGB888;
    if (!Empty() && bitmap_.format() != format) {
        try {
            bitmap_ = Decode(quantise);
        } catch (const EJPEG& failure) {
            failure_ = failure.Message();
            throw;
        }
    }
    return bitmap_;
}

QImage TJPEGImage::Decode(bool quantise) const
{
    QImage image(width_, height_, quantise ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (image.isNull())
        throw EJPEG(QStringLiteral("Cannot load the JPEG picture: not enough memory for %1 by %2 pixels")
                        .arg(width_)
                        .arg(height_));
    Session session{};
    Target target{};
    target.pixels = image.bits();
    target.stride = static_cast<size_t>(image.bytesPerLine());
    target.width = static_cast<JDIMENSION>(width_);
    target.height = static_cast<JDIMENSION>(height_);
    target.quantise = quantise ? TRUE : FALSE;
    if (!DecodeInto(&session, BytesOf(data_), static_cast<unsigned long>(data_.size()), &target))
        throw EJPEG(Explain(session.errors.message));
    if (quantise) {
        QList<QRgb> colourTable;
        for (int i = 0; i < target.colours; ++i)
            colourTable.append(qRgb(target.palette[i][0], target.palette[i][1], target.palette[i][2]));
        image.setColorTable(colourTable);
    }
    return image;
}
