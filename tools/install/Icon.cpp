// Renders the application icon (an SVG) to a square PNG of one size, for menus that want a bitmap.
//
//   moonpuffs_icon ICON.svg SIZE OUT.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>

// Checks the arguments, loads the SVG, draws it onto a square cairo surface and saves that as a
// PNG. Exit code 2 means bad arguments, 1 a failure to load, draw or write, and 0 success.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png\n", argv[0]);
        return 2;
    }
    // Text that doesn't start with a number gives 0, which the range check refuses; "64px" passes
    // as 64.
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "moonpuffs_icon: bad size %s\n", argv[2]);
        return 2;
    }
    GError* err = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &err);
    if (!svg) {
        std::fprintf(stderr, "moonpuffs_icon: %s: %s\n", argv[1], err ? err->message : "unreadable");
        if (err) g_error_free(err);
        return 1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(size), double(size)};
    bool ok = rsvg_handle_render_document(svg, cr, &viewport, &err);
    if (!ok) std::fprintf(stderr, "moonpuffs_icon: %s: %s\n", argv[1], err ? err->message : "cannot draw");
    if (err) g_error_free(err);
    cairo_destroy(cr);
    // After a failed drawing the write is skipped, so an existing output file stays as it was.
    if (ok && cairo_surface_write_to_png(surface, argv[3]) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "moonpuffs_icon: cannot write %s\n", argv[3]);
        ok = false;
    }
    cairo_surface_destroy(surface);
    g_object_unref(svg);
    return ok ? 0 : 1;
}
