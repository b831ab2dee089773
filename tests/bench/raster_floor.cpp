// The raster floor: the least a frame can cost on this renderer when it
// draws as many pixels as the game's busiest frames do. It opens the same
// window as the game (same size, same double-buffered RGB with depth, same
// GL) and draws --screens windows' worth of pixels (the game's own count of
// what it sends a frame, from its timedemo) as a few full quads of the
// busiest location's backdrop: its sky as one opaque quad over the window,
// then its parallax layers as blended quads over the window, magnified four
// times with nearest filtering as the game draws them, the last one only as
// high as the count asks. Nothing else: no tiles, characters, text or state
// changes. The frame time is printed like the game's timedemo, so the
// benchmark can put the two side by side.
//
//   raster_floor [--fullscreen] [--frames N] [--screens F] SKY.png LAYER.png...
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <SOIL/SOIL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Layer {
    GLuint texture;
    int width, height;
};
std::vector<Layer> layers;  // the sky first
int frames = 600, frame;
int windowW = 1280, windowH = 720;
double screens;  // 0: every layer once over the whole window
std::vector<double> workMs;
std::chrono::steady_clock::time_point start;

void report() {
    std::vector<double> sorted = workMs;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double ms : workMs) total += ms;
    double seconds = total / 1000;
    std::printf("timedemo: frames=%zu seconds=%.3f fps=%.1f median_ms=%.3f p99_ms=%.3f\n", workMs.size(), seconds,
                workMs.size() / seconds, sorted[sorted.size() / 2],
                sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * 0.99))]);
    std::fflush(stdout);
}

// One quad over the window's bottom rows (the given share of its height)
// showing the window's worth of texels of the picture at four times its
// size, its bottom row on the window's bottom.
void windowQuad(const Layer& l, double share) {
    float s1 = std::min(1.0f, windowW / (4.0f * l.width));
    float t1 = std::min(1.0f, windowH / (4.0f * l.height));
    float top = static_cast<float>(windowH * (1 - share));
    glBindTexture(GL_TEXTURE_2D, l.texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, t1 * static_cast<float>(share));
    glVertex3f(0, top, 50);
    glTexCoord2f(0, 0);
    glVertex3f(0, static_cast<float>(windowH), 50);
    glTexCoord2f(s1, 0);
    glVertex3f(static_cast<float>(windowW), static_cast<float>(windowH), 50);
    glTexCoord2f(s1, t1 * static_cast<float>(share));
    glVertex3f(static_cast<float>(windowW), top, 50);
    glEnd();
}

void display() {
    start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    windowQuad(layers[0], 1);
    glEnable(GL_BLEND);
    // the layers again and again until the count is drawn
    double left = screens > 0 ? screens - 1 : static_cast<double>(layers.size() - 1);
    for (size_t i = 1; left > 0 && layers.size() > 1; i = i % (layers.size() - 1) + 1) {
        windowQuad(layers[i], std::min(1.0, left));
        left -= 1;
    }
    glutSwapBuffers();
    workMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (++frame >= frames) {
        report();
        std::exit(0);
    }
}

void reshape(int w, int h) {
    windowW = w;
    windowH = h;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, h, 0, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    bool fullscreen = false;
    std::vector<const char*> pictures;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--fullscreen"))
            fullscreen = true;
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--screens") && i + 1 < argc)
            screens = std::max(1.0, std::atof(argv[++i]));
        else
            pictures.push_back(argv[i]);
    }
    if (pictures.empty()) {
        std::fprintf(stderr,
                     "usage: raster_floor [--fullscreen] [--frames N] [--screens F] "
                     "SKY.png LAYER.png...\n");
        return 2;
    }
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(windowW, windowH);
    glutCreateWindow("raster floor");
    if (fullscreen) glutFullScreen();
    for (const char* path : pictures) {
        Layer l{SOIL_load_OGL_texture(path, SOIL_LOAD_RGBA, SOIL_CREATE_NEW_ID, SOIL_FLAG_INVERT_Y), 0, 0};
        if (!l.texture) {
            std::fprintf(stderr, "raster_floor: cannot load %s\n", path);
            return 1;
        }
        glBindTexture(GL_TEXTURE_2D, l.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &l.width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &l.height);
        layers.push_back(l);
    }
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glutDisplayFunc(display);
    glutIdleFunc(display);
    glutReshapeFunc(reshape);
    glutMainLoop();
    return 0;
}
