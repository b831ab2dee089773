/*
 * Turns joint angles into shaded pixel pictures and packs them into sheets. solve chains bone
 * lengths and angles into local joint positions, and Skel::at maps those into the canvas. A shape
 * function fills a Mask with ramp steps, and commit lays that mask over what was painted before,
 * so paint order decides both overlap and shadow. A canvas holds ramp pointers and steps until
 * resolveRows looks the colours up. renderFrame runs the painter first, then measures where the
 * figure stands, and only then crops, outlines and stacks the three layers.
 */
#include "rig.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace rig {

// All four entries are equal, so lighting, bias and shadow can change the step without changing
// the colour.
const Rgba INK[4] = {pal::OUTLINE, pal::OUTLINE, pal::OUTLINE, pal::OUTLINE};

namespace {

double rad(double deg) { return deg * PI / 180.0; }

// The light: from the upper left and somewhat from the viewer.
const double LX = -0.5298, LY = -0.5298, LZ = 0.6623;

// The light vector has length 1, so l is the cosine between normal and light. A surface facing the
// viewer, normal (0, 0, 1), gives 0.6623 and lands on step 2; one turned away from the light gives
// 0 or less and takes step 0.
int litStep(double l) { return l > 0.8 ? 3 : l > 0.46 ? 2 : l > 0.0 ? 1 : 0; }

// A shape's pixels before they reach the canvas, in a box given in canvas coordinates. -2 has to
// stay distinct from -1, which is a real step meaning the outline colour.
struct Mask {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<signed char> step;  // -2: outside
    // Points beyond the box count as outside, so callers may ask about the neighbours of a border
    // pixel without a bounds check.
    bool in(int x, int y) const {
        if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return false;
        return step[(y - y0) * w + (x - x0)] != -2;
    }
};

Mask makeMask(const Canvas& c, double minX, double minY, double maxX, double maxY) {
    Mask m;
    m.x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    m.y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    int x1 = std::min(c.w - 1, static_cast<int>(std::ceil(maxX)) + 1);
    int y1 = std::min(c.h - 1, static_cast<int>(std::ceil(maxY)) + 1);
    m.w = std::max(0, x1 - m.x0 + 1);
    m.h = std::max(0, y1 - m.y0 + 1);
    m.step.assign(static_cast<size_t>(m.w) * m.h, -2);
    return m;
}

// Lays a finished shape onto the canvas: first its cast shadow on what it
// covers, then its own pixels.
void commit(Canvas& c, const Mask& m, const Paint& p) {
    if (p.shadow) {
        // the shadow reaches one pixel past the shape's box, right and down
        int dw = m.w + 1;
        // A pixel in an inner corner of the shape is both right of one shape pixel and below
        // another; this array makes it lose one step, not two.
        std::vector<unsigned char> done(static_cast<size_t>(dw) * (m.h + 1), 0);
        for (int y = m.y0; y < m.y0 + m.h; ++y)
            for (int x = m.x0; x < m.x0 + m.w; ++x) {
                if (!m.in(x, y)) continue;
                const int nx[2] = {x + 1, x}, ny[2] = {y, y + 1};
                for (int k = 0; k < 2; ++k) {
                    int qx = nx[k], qy = ny[k];
                    // Only pixels outside the shape that already hold paint are darkened. filled
                    // also rejects positions off the canvas, which the extra column and row can
                    // reach.
                    if (m.in(qx, qy) || !filled(c, qx, qy)) continue;
                    size_t d = static_cast<size_t>(qy - m.y0) * dw + (qx - m.x0);
                    if (done[d]) continue;
                    done[d] = 1;
                    size_t i = static_cast<size_t>(qy) * c.w + qx;
                    // Step 3 becomes 2, and 0 stays 0: a shadow never turns a pixel into the
                    // outline colour.
                    c.step[i] = static_cast<signed char>(std::max(0, c.step[i] - 1));
                }
            }
    }
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            signed char s = m.step[(y - m.y0) * m.w + (x - m.x0)];
            if (s == -2) continue;
            size_t i = static_cast<size_t>(y) * c.w + x;
            c.ramp[i] = p.ramp;
            c.step[i] = s;
            // The topmost part decides whether a pixel counts as standing on the floor, so a
            // non-ground paint laid over a boot takes those pixels out of renderFrame's search.
            c.ground[i] = p.ground ? 1 : 0;
        }
}

// The cap comes after the bias, so a bias cannot lift a matte material past its maximum: step 2
// with bias 1 and maxStep 2 stays 2. The last clamp keeps the result within 0..3, so lit shapes
// never yield -1.
signed char finalStep(int s, const Paint& p) {
    s += p.bias;
    s = std::min(s, p.maxStep);
    return static_cast<signed char>(std::max(0, std::min(3, s)));
}

}  // namespace

Vec lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec limbDir(double deg) { return {std::sin(rad(deg)), std::cos(rad(deg))}; }
// Measured from straight up with y pointing down: 0 gives (0, -1) and 90 gives (1, 0).
Vec spineDir(double deg) { return {std::sin(rad(deg)), -std::cos(rad(deg))}; }

Canvas makeCanvas(int w, int h) {
    Canvas c;
    c.w = w;
    c.h = h;
    // A null ramp alone marks a pixel as empty; its step and ground values mean nothing until a
    // shape is committed there.
    c.ramp.assign(static_cast<size_t>(w) * h, nullptr);
    c.step.assign(static_cast<size_t>(w) * h, 0);
    c.ground.assign(static_cast<size_t>(w) * h, 0);
    return c;
}

bool filled(const Canvas& c, int x, int y) {
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return false;
    return c.ramp[static_cast<size_t>(y) * c.w + x] != nullptr;
}

// The ramp is kept by pointer right up to resolveRows, so it must outlive the canvas and have four
// entries.
Paint paint(const Rgba* ramp, int bias) {
    Paint p;
    p.ramp = ramp;
    p.bias = bias;
    return p;
}

Paint flat(const Rgba* ramp) {
    Paint p;
    p.ramp = ramp;
    p.ground = false;
    p.shadow = false;
    return p;
}

// Each pixel centre is measured against the nearest point of the segment a-b, with the radius
// blended from ra to rb along it.
void capsule(Canvas& c, Vec a, Vec b, double ra, double rb, const Paint& p) {
    double r = std::max(ra, rb);
    Mask m = makeMask(c, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                      std::max(a.y, b.y) + r);
    Vec ab = b - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            Vec q = {x + 0.5, y + 0.5};
            // When both ends coincide there is no direction to project on; t = 0 then gives a ball
            // of radius ra.
            double t = len2 > 0 ? ((q.x - a.x) * ab.x + (q.y - a.y) * ab.y) / len2 : 0;
            // Clamping to the segment is what rounds off the two ends.
            t = std::max(0.0, std::min(1.0, t));
            Vec k = a + ab * t;
            double rr = ra + (rb - ra) * t;
            Vec d = q - k;
            double dist = length(d);
            if (dist > rr + 0.02) continue;
            // The 0.35 keeps the divisor above zero for a zero radius and stops the rim from
            // turning fully edge-on. With rr = 2, a rim pixel has a sideways normal of 2 / 2.35 =
            // 0.85 and nz = 0.53: toward the upper left l is about 0.99, step 3; toward the lower
            // right about -0.29, step 0.
            double nx = d.x / (rr + 0.35), ny = d.y / (rr + 0.35);
            double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            double l = nx * LX + ny * LY + nz * LZ;
            m.step[(y - m.y0) * m.w + (x - m.x0)] = finalStep(litStep(l), p);
        }
    commit(c, m, p);
}

void ellipse(Canvas& c, Vec centre, double rx, double ry, double deg, const Paint& p) {
    // The larger radius is used both ways, so the box holds the ellipse at whatever angle it is
    // turned.
    double r = std::max(rx, ry);
    Mask m = makeMask(c, centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    double cs = std::cos(rad(deg)), sn = std::sin(rad(deg));
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            double dx = x + 0.5 - centre.x, dy = y + 0.5 - centre.y;
            // Turns the offset back by deg into the ellipse's own axes, where the inside test
            // needs no rotation.
            double u = dx * cs + dy * sn, v = -dx * sn + dy * cs;
            double qu = u / (rx + 0.02), qv = v / (ry + 0.02);
            if (qu * qu + qv * qv > 1.0) continue;
            // normal of the ellipsoid, back in picture space
            double su = u / (rx + 0.35), sv = v / (ry + 0.35);
            double nx = su * cs - sv * sn, ny = su * sn + sv * cs;
            double nn = nx * nx + ny * ny;
            // Reached only near the rim of ellipses with a radius above about 32. Scaling the
            // normal back leaves nz at 0.14 or more and the square root below valid.
            if (nn > 0.98) {
                double k = std::sqrt(0.98 / nn);
                nx *= k;
                ny *= k;
                nn = 0.98;
            }
            double nz = std::sqrt(1.0 - nn);
            double l = nx * LX + ny * LY + nz * LZ;
            m.step[(y - m.y0) * m.w + (x - m.x0)] = finalStep(litStep(l), p);
        }
    commit(c, m, p);
}

// Works in two passes, since the bevel needs to know which neighbours are inside. With baseStep 1
// and no bias, top and left rims get 2, the interior 1, bottom and right rims 0.
void polygon(Canvas& c, const std::vector<Vec>& pts, const Paint& p, int baseStep) {
    // Also protects the pts[0] reads below from an empty list.
    if (pts.size() < 3) return;
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec& v : pts) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    Mask m = makeMask(c, minX, minY, maxX, maxY);
    auto insidePoly = [&](double qx, double qy) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec& a = pts[i];
            const Vec& b = pts[j];
            // Even-odd rule: each edge crossed to the right of the point flips the answer.
            // Comparing both ends with the same > counts a shared corner consistently and skips
            // horizontal edges, which would divide by zero.
            if ((a.y > qy) != (b.y > qy) && qx < (b.x - a.x) * (qy - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x)
            if (insidePoly(x + 0.5, y + 0.5)) m.step[(y - m.y0) * m.w + (x - m.x0)] = 0;
    Mask shaded = m;
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            if (!m.in(x, y)) continue;
            int s = baseStep;
            // The lit rim wins where a pixel is on both kinds, so a one-pixel-wide strip is lit
            // throughout. A side cut off by the canvas edge is bevelled as a rim too.
            if (!m.in(x - 1, y) || !m.in(x, y - 1)) s += 1;
            else if (!m.in(x + 1, y) || !m.in(x, y + 1)) s -= 1;
            shaded.step[(y - m.y0) * m.w + (x - m.x0)] = finalStep(s, p);
        }
    commit(c, shaded, p);
}

// Steps from pixel to pixel with an integer error term, dy being held negative. From (0, 0) to (2,
// 1), err starts at 1 and the pixels are (0, 0), (1, 1), (2, 1).
void line(Canvas& c, Vec a, Vec b, const Paint& p, int step) {
    int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
    int x1 = static_cast<int>(std::floor(b.x)), y1 = static_cast<int>(std::floor(b.y));
    Mask m = makeMask(c, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // Unlike finalStep this allows -1, and the paint's bias and maxStep are not applied.
    signed char s = static_cast<signed char>(std::max(-1, std::min(3, step)));
    for (;;) {
        // The mask is clipped to the canvas but the walk is not, so a line may start or end
        // outside it.
        if (x0 >= m.x0 && y0 >= m.y0 && x0 < m.x0 + m.w && y0 < m.y0 + m.h)
            m.step[(y0 - m.y0) * m.w + (x0 - m.x0)] = s;
        // Tested after plotting, so both ends are painted and equal ends give the single pixel
        // that dot relies on.
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    Paint q = p;
    // Only the shadow is turned off, on a copy; the ground flag still counts, so a line can be
    // what the figure stands on.
    q.shadow = false;
    commit(c, m, q);
}

void dot(Canvas& c, Vec a, const Paint& p, int step) { line(c, a, a, p, step); }

void disc(Canvas& c, Vec centre, double r, const Paint& p, int step) {
    Mask m = makeMask(c, centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    signed char s = static_cast<signed char>(std::max(-1, std::min(3, step)));
    for (int y = m.y0; y < m.y0 + m.h; ++y)
        for (int x = m.x0; x < m.x0 + m.w; ++x) {
            double dx = x + 0.5 - centre.x, dy = y + 0.5 - centre.y;
            // A small disc can miss every pixel centre: r = 0.6 about a pixel corner allows 0.38,
            // while the nearest centres lie at 0.5. Unlike line, disc keeps the paint's shadow
            // setting.
            if (dx * dx + dy * dy <= r * r + 0.02) m.step[(y - m.y0) * m.w + (x - m.x0)] = s;
        }
    commit(c, m, p);
}

void erasePixel(Canvas& c, int x, int y) {
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return;
    size_t i = static_cast<size_t>(y) * c.w + x;
    // The old step may stay, because readers check the ramp first and a new shape overwrites both.
    c.ramp[i] = nullptr;
    c.ground[i] = 0;
}

// ---------------------------------------------------------------- poses

Pose mix(const Pose& a, const Pose& b, double t) {
    // Angles blend as plain numbers, not by the shorter way round: halfway from 350 to 10 is 180.
    // t is not clamped here.
    auto m = [t](double p, double q) { return p + (q - p) * t; };
    auto ml = [&](const Limb& p, const Limb& q) { return Limb{m(p.a, q.a), m(p.b, q.b)}; };
    // Fields are blended one by one; a field added to Pose keeps its default in blended poses
    // until it is added here too.
    Pose r;
    r.x = m(a.x, b.x);
    r.lift = m(a.lift, b.lift);
    r.rot = m(a.rot, b.rot);
    r.spine = m(a.spine, b.spine);
    r.head = m(a.head, b.head);
    r.armN = ml(a.armN, b.armN);
    r.armF = ml(a.armF, b.armF);
    r.legN = ml(a.legN, b.legN);
    r.legF = ml(a.legF, b.legF);
    r.footN = m(a.footN, b.footN);
    r.footF = m(a.footF, b.footF);
    r.grip = m(a.grip, b.grip);
    r.grip2 = m(a.grip2, b.grip2);
    return r;
}

// Keys must be sorted by rising frame. Frame 3 between keys at 2 and 6 gives t = 0.25. Two keys on
// the same frame make a cut: that exact frame shows the first, later ones start from the second.
Pose poseAt(const std::vector<Key>& keys, double frame) {
    if (keys.empty()) return Pose();
    if (frame <= keys.front().frame) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i)
        if (frame <= keys[i].frame) {
            double span = keys[i].frame - keys[i - 1].frame;
            double t = span > 0 ? (frame - keys[i - 1].frame) / span : 1.0;
            return mix(keys[i - 1].pose, keys[i].pose, t);
        }
    return keys.back().pose;
}

double smooth(double t) {
    // The clamp lets callers run past either end and hold there; inside, 0.25 becomes about 0.16.
    t = std::max(0.0, std::min(1.0, t));
    return t * t * (3 - 2 * t);
}

void strideLegs(Pose& p, double a, const Stride& s) {
    auto leg = [&s](double ph) {
        Limb l;
        l.a = s.forward + s.swing * std::sin(ph);
        // Negative because knees bend backward. The bend peaks at ph = -0.5, just before the thigh
        // swings forward through its middle. With bend 12 and lift 80 the knee runs between -12
        // and -92.
        l.b = -(s.bend + s.lift * (0.5 + 0.5 * std::cos(ph + 0.5)));
        return l;
    };
    p.legN = leg(a);
    p.legF = leg(a + PI);
}

void strideFeet(Pose& p, double a, double level, double roll) {
    p.footN = level + roll * (0.5 + 0.5 * std::cos(a + 0.8));
    p.footF = level + roll * (0.5 + 0.5 * std::cos(a + PI + 0.8));
}

// The order matters: tip about the hip, shift, mirror, then move to the cell. Shifting after the
// tip keeps shiftX level, and mirroring after the shift keeps it forward. A point 10 above the hip
// with rot 90 and shiftX 2 lands at x = 12, or -12 when flipped.
Vec Skel::at(Vec p) const {
    double cs = std::cos(rad(rot)), sn = std::sin(rad(rot));
    Vec q = {p.x * cs - p.y * sn + shiftX, p.x * sn + p.y * cs};
    if (flip) q.x = -q.x;
    return origin + q;
}

// Same tip and mirror as at, without shift or origin, since a direction has no position.
Vec Skel::dir(double limbDeg) const {
    Vec d = limbDir(limbDeg);
    double cs = std::cos(rad(rot)), sn = std::sin(rad(rot));
    Vec q = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    if (flip) q.x = -q.x;
    return q;
}

double Skel::deg(double localDeg) const {
    double a = localDeg + rot;
    // Mirroring x turns an angle a into 180 - a: 30 becomes 150, with the same sine and the
    // opposite cosine.
    return flip ? 180.0 - a : a;
}

Vec Skel::torso(double u, double v) const {
    Vec up = spineDir(spine);
    // The spine direction turned a quarter toward the front. With an upright spine torso(10, 3) is
    // (3, -10), still a local point that needs at.
    Vec fwd = {-up.y, up.x};
    return hip + up * u + fwd * v;
}

// Joints are worked out from the hip outward, each from its parent. rot and flip are only stored,
// for at, dir and deg to apply. p.lift is not read here; raising the figure takes
// FrameStyle::lift.
Skel solve(const Build& b, const Pose& p, Vec origin, bool flip) {
    Skel s;
    s.origin = origin;
    s.shiftX = p.x;
    s.rot = p.rot;
    s.flip = flip;
    s.spine = p.spine;
    s.hip = {0, 0};
    Vec up = spineDir(p.spine);
    Vec fwd = {-up.y, up.x};
    s.neck = up * b.torso;
    s.head = s.neck + spineDir(p.spine + p.head) * (b.neck + b.headR);
    Vec sh = up * b.shoulder;
    s.shN = sh + fwd * b.shoulderSpread;
    s.shF = sh - fwd * b.shoulderSpread;
    s.elN = s.shN + limbDir(p.armN.a) * b.upperArm;
    // Bone angles add up along a limb: upper arm 30 with elbow 70 points the forearm at 100, just
    // above level. The spine angle is not added, so leaning moves the shoulders but leaves the
    // arms' directions alone.
    s.haN = s.elN + limbDir(p.armN.a + p.armN.b) * b.foreArm;
    s.elF = s.shF + limbDir(p.armF.a) * b.upperArm;
    s.haF = s.elF + limbDir(p.armF.a + p.armF.b) * b.foreArm;
    // The hip joints stay level and do not lean with the spine.
    s.hipN = {b.hipSpread, 0};
    s.hipF = {-b.hipSpread, 0};
    s.knN = s.hipN + limbDir(p.legN.a) * b.thigh;
    s.anN = s.knN + limbDir(p.legN.a + p.legN.b) * b.shin;
    s.toN = s.anN + limbDir(90 + p.footN) * b.foot;
    s.knF = s.hipF + limbDir(p.legF.a) * b.thigh;
    s.anF = s.knF + limbDir(p.legF.a + p.legF.b) * b.shin;
    s.toF = s.anF + limbDir(90 + p.footF) * b.foot;
    return s;
}

void trail(Canvas& c, const Skel& s, Vec centre, double r, double fromDeg, double toDeg, double width,
           const Rgba* ramp, double squash) {
    // About one slice per two degrees: 120 degrees gives n = 60. The minimum of 2 also keeps the
    // division by n valid when both angles are equal.
    int n = std::max(2, static_cast<int>(std::fabs(toDeg - fromDeg) / 2.0));
    Paint p = flat(ramp);
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        double a = fromDeg + (toDeg - fromDeg) * t;
        // Grows from a quarter of the width to all of it. With r = 30 and width 8 the inner edge
        // moves from radius 28 to 22.
        double w = width * (0.25 + 0.75 * t);
        Vec d = limbDir(a);
        // Squashed before at is applied, so the flattening follows the figure's own axes and tips
        // with it.
        d.y *= squash;
        Vec outer = s.at(centre + d * (r - 0.5));
        Vec inner = s.at(centre + d * (r - w));
        Vec mid = s.at(centre + d * (r - w * 0.45));
        disc(c, inner, 0.6, p, 1);
        disc(c, mid, 0.7, p, 2);
        disc(c, outer, 0.6, p, 3);
        line(c, inner, outer, p, 2);
        line(c, mid, outer, p, 3);
    }
}

// ---------------------------------------------------------------- frames

Vec paintOrigin(int w, int h) { return {w / 2.0, static_cast<double>(h)}; }

// Colours of canvas rows [top, top + h) as an image h rows tall.
Image resolveRows(const Canvas& c, int top, int h) {
    Image img = makeImage(c.w, h);
    for (int y = 0; y < h; ++y) {
        int sy = y + top;
        // Rows beyond the canvas are left as makeImage made them, so a crop may hang over either
        // end.
        if (sy < 0 || sy >= c.h) continue;
        for (int x = 0; x < c.w; ++x) {
            size_t i = static_cast<size_t>(sy) * c.w + x;
            if (!c.ramp[i]) continue;
            int s = c.step[i];
            // A negative step must be caught before the lookup, as it would index in front of the
            // ramp.
            img.pixels[static_cast<size_t>(y) * c.w + x] = s < 0 ? pal::OUTLINE : c.ramp[i][std::min(3, s)];
        }
    }
    return img;
}

Image resolve(const Canvas& c) { return resolveRows(c, 0, c.h); }

// The one-pixel outline: every clear pixel touching an opaque one (four
// neighbours) takes the outline colour. Same rule as the shared helper, but
// reading the pixel array directly, which matters at hundreds of cells.
void outline(Image& img) {
    int w = img.width, h = img.height;
    // Solid pixels are noted before any are changed; otherwise fresh outline pixels would count as
    // solid and the outline would spread across the image.
    std::vector<unsigned char> solid(img.pixels.size());
    for (size_t i = 0; i < solid.size(); ++i) solid[i] = img.pixels[i].a > 127;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (img.pixels[i].a != 0) continue;
            if ((x > 0 && solid[i - 1]) || (x + 1 < w && solid[i + 1]) || (y > 0 && solid[i - w]) ||
                (y + 1 < h && solid[i + w]))
                img.pixels[i] = pal::OUTLINE;
        }
}

// Lays the opaque pixels of `top` over `base` (same size).
void over(Image& base, const Image& top) {
    // Replaces whole pixels wherever alpha is not zero; nothing is blended.
    for (size_t i = 0; i < base.pixels.size(); ++i)
        if (top.pixels[i].a) base.pixels[i] = top.pixels[i];
}

Image renderFrame(int w, int h, const PaintFn& fn, const FrameStyle& style) {
    Layers L;
    L.back = makeCanvas(w, 2 * h);
    L.body = makeCanvas(w, 2 * h);
    L.front = makeCanvas(w, 2 * h);
    fn(L);
    // Only grounded pixels of the body layer are searched, so effects and the other layers cannot
    // move the figure. With h = 64, lift 0 and lowest row 80, shift is 62 - 80 = -18: row 80 lands
    // on cell row 62 and its outline on 63. With no grounded pixel the middle half of the canvas
    // is shown.
    int lowest = -1;
    for (int y = 0; y < L.body.h; ++y)
        for (int x = 0; x < L.body.w; ++x)
            if (L.body.ramp[static_cast<size_t>(y) * w + x] && L.body.ground[static_cast<size_t>(y) * w + x])
                lowest = y;
    // the outline under the soles is the bottom row
    int shift = lowest < 0 ? -h / 2 : (h - 2 - static_cast<int>(std::lround(style.lift))) - lowest;
    // Runs after the shift is fixed, so what it paints cannot move the figure, though anything it
    // adds to the body layer is still outlined.
    if (style.late) style.late(L, shift);
    Image body = resolveRows(L.body, -shift, h);
    // Outlined before stacking, so the back and front layers get no outline.
    outline(body);
    Image out = resolveRows(L.back, -shift, h);
    over(out, body);
    over(out, resolveRows(L.front, -shift, h));
    return out;
}

void buildSheet(Image& out, int cols, int rows, const std::function<Image(int)>& cell) {
    // Whole-number cell size: cols and rows must not be zero, and leftover columns or rows of the
    // sheet stay untouched.
    int cw = out.width / cols, ch = out.height / rows;
    for (int n = 0; n < cols * rows; ++n) {
        Image img = cell(n);
        // Image rows run downward, so strip 0 gets the highest row number. With 6 columns and 2
        // rows, cell 0 goes to column 0 of row 1 and cell 7 to column 1 of row 0.
        int col = n % cols, row = rows - 1 - n / cols;
        // A larger frame is cropped to its cell; a smaller one leaves the rest of the cell as it
        // was.
        for (int y = 0; y < ch && y < img.height; ++y)
            for (int x = 0; x < cw && x < img.width; ++x)
                out.pixels[static_cast<size_t>(row * ch + y) * out.width + col * cw + x] =
                    img.pixels[static_cast<size_t>(y) * img.width + x];
    }
}

}  // namespace rig
