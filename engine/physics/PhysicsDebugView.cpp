/*
 * Draws the live Box2D world over the main view: shapes coloured by body type, joints as lines and
 * solid contact points as small squares. It reads the simulation without changing it. Points are
 * brought into world space here, so one world-to-pixel matrix in the painter serves them all and
 * each draw call passes the identity.
 */
#include "engine/physics/PhysicsDebugView.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics2D.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {
Color ColourOf(const b2Fixture& f) {
    // Tested before the body type, so a trigger has the same colour on any kind of body.
    if (f.IsSensor()) return Color::Hex(0xf2b632);
    switch (f.GetBody()->GetType()) {
    case b2_dynamicBody: return Color::Hex(0x4a90e2);
    case b2_kinematicBody: return Color::Hex(0x4caf50);
    default: return Color::Hex(0x9e9e9e);
    }
}
}  // namespace

void PhysicsDebugView::Draw(RenderContext& ctx) {
    // Find is used rather than Get, so that drawing does not create the physics.
    Physics2D* phys = Physics2D::Find();
    if (!phys) return;
    Painter painter{ctx.renderer(), Physics2D::MainView().WorldToPixels()};
    const Affine identity{};
    b2World& w = phys->world();
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const b2Transform& xf = body->GetTransform();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            std::vector<Vec2> outline;
            if (f->GetType() == b2Shape::e_circle) {
                auto* c = static_cast<b2CircleShape*>(f->GetShape());
                b2Vec2 centre = b2Mul(xf, c->m_p);
                for (int i = 0; i < 24; ++i) {
                    // The 24 points lie 15 degrees apart; i = 6 is at 90 degrees, straight above
                    // the centre.
                    float a = 2 * kPi * float(i) / 24;
                    outline.push_back({centre.x + c->m_radius * std::cos(a), centre.y + c->m_radius * std::sin(a)});
                }
                b2Vec2 spoke = b2Mul(xf, c->m_p + b2Vec2(c->m_radius, 0));  // shows the spin
                painter.DrawLine({{centre.x, centre.y}, {spoke.x, spoke.y}}, lineWidth, lineWidth,
                                 Gradient::TwoColors(ColourOf(*f), ColourOf(*f)), identity);
            } else if (f->GetType() == b2Shape::e_polygon) {
                auto* p = static_cast<b2PolygonShape*>(f->GetShape());
                for (int i = 0; i < p->m_count; ++i) {
                    b2Vec2 v = b2Mul(xf, p->m_vertices[i]);
                    outline.push_back({v.x, v.y});
                }
            }
            // Shapes other than circles and polygons leave the outline empty and are skipped here.
            if (outline.size() < 3) continue;
            Color c = ColourOf(*f);
            if (!f->IsSensor()) {
                // A translucent fan fill under the outline; shapes are convex.
                std::vector<Vec2> tris;
                // Each triangle shares corner 0: a box gives (0, 1, 2) and (0, 2, 3), and a
                // circle's 24 points give 22 triangles.
                for (size_t i = 1; i + 1 < outline.size(); ++i) tris.insert(tris.end(), {outline[0], outline[i], outline[i + 1]});
                painter.DrawTriangles(tris, std::vector<Color>(tris.size(), c.WithAlpha(0.35f)), identity);
            }
            painter.DrawLine(outline, lineWidth, lineWidth, Gradient::TwoColors(c, c), identity, true);
        }
    }
    const Color spring = Color::Hex(0xe05297);
    for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) {
        b2Vec2 a = j->GetAnchorA(), b = j->GetAnchorB();
        painter.DrawLine({{a.x, a.y}, {b.x, b.y}}, lineWidth, lineWidth, Gradient::TwoColors(spring, spring), identity);
    }
    const Color dot = Color::Hex(0xd0021b);
    for (b2Contact* ct = w.GetContactList(); ct; ct = ct->GetNext()) {
        // Contacts also exist for shapes that are merely near each other, and sensors have no
        // contact points to show.
        if (!ct->IsTouching() || ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        for (int i = 0; i < ct->GetManifold()->pointCount; ++i) {
            float r = lineWidth * 2;
            Vec2 p{wm.points[i].x, wm.points[i].y};
            // Two triangles form a square around the point with sides of 2r, four line widths.
            painter.DrawTriangles({p + Vec2{-r, -r}, p + Vec2{r, -r}, p + Vec2{r, r}, p + Vec2{-r, -r}, p + Vec2{r, r}, p + Vec2{-r, r}},
                                  std::vector<Color>(6, dot), identity);
        }
    }
}

}  // namespace engine
