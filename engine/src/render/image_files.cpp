// PNG and JPEG files to and from Image, each picture decoded straight into
// the one buffer that the Image keeps.
#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/render/image.hpp"

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

bool readPng(const std::string& path, Image& image, std::string* error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return fail(error, png.message);
  png.format = PNG_FORMAT_RGBA;
  image.width = int(png.width);
  image.height = int(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    const std::string reason = png.message;
    png_image_free(&png);
    return fail(error, reason);
  }
  return true;
}

// libjpeg reports a damaged file by calling error_exit, which must not return.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

// Warnings (a file cut short decodes as far as it goes) would go to stderr
// from a decoding thread.
void jpegQuiet(j_common_ptr) {}

void jpegEscape(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->escape, 1);
}

// No object with a destructor may live in the frame that longjmp leaves.
bool readJpegInto(std::FILE* file, jpeg_decompress_struct& info, JpegErrors& errors, Image& image) {
  if (setjmp(errors.escape)) return false;
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image.width = int(info.output_width);
  image.height = int(info.output_height);
  image.rgba.resize(std::size_t(image.width) * image.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.pixel(0, int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool readJpeg(const std::string& path, Image& image, std::string* error) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail(error, "cannot open " + path);
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegEscape;
  errors.manager.output_message = jpegQuiet;
  const bool read = readJpegInto(file.get(), info, errors, image);
  jpeg_destroy_decompress(&info);
  return read || fail(error, errors.message);
}

bool isPng(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  unsigned char magic[8] = {};
  return file && std::fread(magic, 1, sizeof magic, file.get()) == sizeof magic && png_sig_cmp(magic, 0, 8) == 0;
}

void pngWriteError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// No object with a destructor may live in the frame that longjmp leaves.
bool writePngInto(png_structp png, png_infop info, std::FILE* file, const Image& image, PngSpeed speed) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  if (speed == PngSpeed::Fast) {
    // Screenshots are flat colour and gradients: one cheap filter and the
    // quickest deflate keep them within a few times their pixels' size.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  }
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, image.pixel(0, y));
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<Image> loadImage(const std::string& path, std::string* error) {
  if (std::string problem = pictureProblem(path); !problem.empty()) {
    fail(error, std::move(problem));
    return std::nullopt;
  }
  Image image;
  if (!(isPng(path) ? readPng(path, image, error) : readJpeg(path, image, error))) return std::nullopt;
  return image;
}

bool savePng(const Image& image, const std::string& path, std::string* error, PngSpeed speed) {
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(error, "cannot create " + path);
  std::string reason;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, pngWriteError, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written = info && writePngInto(png, info, file.get(), image, speed);
  png_destroy_write_struct(&png, &info);
  if (!written) return fail(error, reason.empty() ? "cannot encode the picture" : reason);
  return std::fflush(file.get()) == 0 || fail(error, "cannot write " + path);
}

}  // namespace engine
