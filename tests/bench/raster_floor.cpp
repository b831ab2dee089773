// The raster floor: the least a frame of the busiest location can cost on
// this renderer. It opens the same window as the game (same size, same
// double-buffered RGB with depth, same GL) and draws only the pixels that
// location's backdrop covers: its sky as one opaque quad over the window and
// each parallax layer as one blended quad over the window, magnified four
// times with nearest filtering as the game draws them. Nothing else: no
// tiles, characters, text or state changes. The frame time is printed like
// the game's timedemo, so the benchmark can put the two side by side.
//
//   raster_floor [--fullscreen] [--frames N] SKY.png LAYER.png...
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

// One quad over the whole window showing the window's worth of texels of
// the picture at four times its size, its bottom row on the window's bottom.
void windowQuad(const Layer& l) {
    float s1 = std::min(1.0f, windowW / (4.0f * l.width));
    float t1 = std::min(1.0f, windowH / (4.0f * l.height));
    glBindTexture(GL_TEXTURE_2D, l.texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, t1);
    glVertex3f(0, 0, 50);
    glTexCoord2f(0, 0);
    glVertex3f(0, static_cast<float>(windowH), 50);
    glTexCoord2f(s1, 0);
    glVertex3f(static_cast<float>(windowW), static_cast<float>(windowH), 50);
    glTexCoord2f(s1, t1);
    glVertex3f(static_cast<float>(windowW), 0, 50);
    glEnd();
}

void display() {
    start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    windowQuad(layers[0]);
    glEnable(GL_BLEND);
    for (size_t i = 1; i < layers.size(); ++i) windowQuad(layers[i]);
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
        else
            pictures.push_back(argv[i]);
    }
    if (pictures.empty()) {
        std::fprintf(stderr,
                     "usage: raster_floor [--fullscreen] [--frames N] "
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
