/*
 * Answers whether volumes overlap, when a moving one first hits another, and which point of one is
 * nearest. Nearly all of it rests on one measure, the gap between two cores less their radii,
 * found directly for balls and by Bullet's GJK for the rest. A sweep takes that measure again and
 * again as the mover advances. Surfaces are first narrowed, through their mesh's tree, to the
 * triangles near the mover, and each triangle is then treated as a convex target.
 */
#include "engine/physics/geometry/Volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/geometry/Bullet.h"

namespace engine::physics {
namespace {

using Kind = Volume::Kind;

/// A sweep measures its last gap from this far off, where the gap still has a clear direction.
constexpr float Skin = 0.004f;
// A sweep whose gap is still open after this many steps counts as a miss.
constexpr int MaxAdvances = 24;

struct Triangle {
    Vec3 a, b, c;
    Vec3 normal;
};

/// The shortest way from a target to another shape.
struct Gap {
    float width = 0;  ///< Zero or less when they touch.
    Vec3 point;       ///< On the target.
    Vec3 normal;      ///< Away from the target.
};

// True when the core is a single point. A hull is left out because its core comes from the mesh's
// vertices, not from `extents`.
bool IsBall(const Volume& volume) {
    return volume.kind != Kind::Hull && volume.extents == Vec3(0);
}

/// Whether the centre of `other`, which lies on its core, is inside the box `volume`, so that the two overlap. The zone
/// that trails the row holds most of the road's triggers at once, and this spares a search for each of them.
bool HoldsCentreOf(const Volume& volume, const Volume& other) {
    if (volume.kind != Kind::Box || (other.kind != Kind::Box && other.kind != Kind::Round)) return false;
    // A vector on the left of a pure rotation is turned by its inverse, so this takes the offset
    // into the box's own axes.
    const Vec3 local = (other.center - volume.center) * volume.axes;
    return glm::all(glm::lessThanEqual(glm::abs(local), volume.extents));
}

Gap Padded(Vec3 onTarget, Vec3 onOther, float targetRadius, float otherRadius) {
    const float distance = Distance(onTarget, onOther);
    // Cores that meet give no direction to normalise, so the empty gap, of width 0, stands for
    // touching. Otherwise cores 5 apart with radii 1 and 2 leave a width of 2, and the point lies
    // 1 out from the target's core.
    if (distance < 1e-6f) return {};
    const Vec3 normal = (onOther - onTarget) / distance;
    return {distance - targetRadius - otherRadius, onTarget + normal * targetRadius, normal};
}

/// `target` is measured from the centre of `volume`: far from the origin, floats are too coarse for this.
Gap GapToShape(const Volume& volume, const btConvexShape& target, float targetRadius) {
    const CoreShape core(volume.MovedBy(-volume.center));
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults nearest;
    // Fails when the cores overlap, which again gives the gap that means touching. Witness 0 lies
    // on `core` and witness 1 on the target, hence the swapped order below.
    if (!btGjkEpaSolver2::Distance(&core, identity, &target, identity, {1, 0, 0}, nearest)) return {};
    Gap gap = Padded(FromBullet(nearest.witnesses[1]), FromBullet(nearest.witnesses[0]), targetRadius, volume.radius);
    gap.point += volume.center;
    return gap;
}

Gap GapTo(const Volume& volume, const Volume& target) {
    if (IsBall(volume) && target.kind != Kind::Hull) {
        const Vec3 local = (volume.center - target.center) * target.axes;
        // Clamping finds the point of a box or line core nearest to the ball's centre. With
        // extents of 1, a ball of radius 0.5 at x = 3 has its nearest point at x = 1 and a width
        // of 1.5.
        Gap gap = Padded(glm::clamp(local, -target.extents, target.extents), local, target.radius, volume.radius);
        return {gap.width, target.center + target.axes * gap.point, target.axes * gap.normal};
    }
    return GapToShape(volume, CoreShape(target.MovedBy(-volume.center)), target.radius);
}

Gap GapTo(const Volume& volume, const Triangle& target) {
    const Vec3 origin = volume.center;
    return GapToShape(
        volume, btTriangleShape(ToBullet(target.a - origin), ToBullet(target.b - origin), ToBullet(target.c - origin)),
        0);
}

/// Steps the mover up to the plane that separates the two, again and again, until the gap is closed or widens.
template <class Target>
std::optional<Impact> Advance(const Volume& mover, Vec3 motion, const Target& target) {
    float fraction = 0;
    Impact impact;
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        const Gap gap = GapTo(mover.MovedBy(motion * fraction), target);
        // Touching at the start is no hit. Touching after an advance means that rounding closed
        // the last bit of the gap, so the impact foreseen one step earlier stands.
        if (gap.width <= 0) return advance == 0 ? std::nullopt : std::optional(impact);
        // How much of the gap the whole motion would close along the normal; zero or less means
        // the mover slides past or draws away.
        const float closing = -glm::dot(motion, gap.normal);
        if (closing <= 0) break;
        // With a gap of 2 and a motion of 10 straight at the target, this foresees 0.2. The mover
        // then advances by 1.996 / 10, finds a gap of 0.004, and returns 0.1996 + 0.0004 = 0.2.
        impact = {fraction + gap.width / closing, gap.point, gap.normal};
        // The target lies wholly behind the separating plane, so a motion that ends short of the
        // plane cannot reach it.
        if (impact.fraction > 1) break;
        if (gap.width < 2 * Skin) return impact;
        fraction += (gap.width - Skin) / closing;
    }
    return std::nullopt;
}

btVector3 ToMeshSpace(const Volume& surface, Vec3 point) {
    return ToBullet((point - surface.center) * surface.axes / surface.meshScale);
}

Vec3 NormalToWorld(const Volume& surface, const btVector3& normal) {
    // Normals are divided by the scale, where points are multiplied, to stay square to a stretched
    // triangle. The floor on the length turns a triangle without area into a zero normal instead
    // of NaN.
    const Vec3 direction = surface.axes * (FromBullet(normal) / surface.meshScale);
    return direction / std::max(Length(direction), 1e-20f);
}

/// Visits the triangles of `surface` that `mover` comes near on its way.
template <class Visit>
void ForTrianglesNear(const Volume& surface, const Volume& mover, Vec3 motion, Visit visit) {
    struct Callback : btTriangleCallback {
        const Volume& surface;
        Visit& visit;
        Callback(const Volume& s, Visit& v) : surface(s), visit(v) {}
        Vec3 ToWorld(const btVector3& v) const {
            return surface.center + surface.axes * (FromBullet(v) * surface.meshScale);
        }
        void processTriangle(btVector3* v, int, int) override {
            // The cross product is taken before scaling, so a mirrored mesh keeps its front side
            // in front.
            const Vec3 normal = NormalToWorld(surface, (v[1] - v[0]).cross(v[2] - v[0]));
            visit(Triangle{ToWorld(v[0]), ToWorld(v[1]), ToWorld(v[2]), normal});
        }
    } callback(surface, visit);

    Volume seen = mover;
    // Turns the mover into the surface's axes, so that its bounds are measured along them.
    // Dividing by the scale's absolute value then gives a reach in the mesh's units that stays
    // positive when mirrored.
    seen.axes = glm::transpose(surface.axes) * mover.axes;
    const btVector3 reach = ToBullet((seen.WorldBounds().Extents() + Skin) / glm::abs(surface.meshScale));
    const btVector3 from = ToMeshSpace(surface, mover.center), to = ToMeshSpace(surface, mover.center + motion);
    btBvhTriangleMeshShape& tree = *surface.mesh->Baked()->tree;
    // Overlap and nearest-point questions come with no motion, and so need a plain box search
    // instead of a cast.
    if (from == to)
        tree.processAllTriangles(&callback, from - reach, from + reach);
    else
        tree.performConvexcast(&callback, from, to, -reach, reach);
}

std::optional<Impact> CastRayAtSurface(Vec3 origin, Vec3 motion, const Volume& surface) {
    struct Callback : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<btVector3> normal;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            // Bullet takes the returned fraction as its new limit, so only nearer triangles are
            // reported afterwards and the last normal kept is that of the nearest hit.
            return fraction;
        }
    } ray(ToMeshSpace(surface, origin), ToMeshSpace(surface, origin + motion), Callback::kF_FilterBackfaces);

    surface.mesh->Baked()->tree->performRaycast(&ray, ray.m_from, ray.m_to);
    if (!ray.normal) return std::nullopt;
    // The fraction holds in both spaces, since moving, turning and scaling keep proportions along
    // a line.
    return Impact{ray.m_hitFraction, origin + motion * ray.m_hitFraction, NormalToWorld(surface, *ray.normal)};
}

std::optional<Impact> SweepAtSurface(const Volume& mover, Vec3 motion, const Volume& surface) {
    if (IsBall(mover) && mover.radius == 0) return CastRayAtSurface(mover.center, motion, surface);
    std::optional<Impact> first;
    ForTrianglesNear(surface, mover, motion, [&](const Triangle& triangle) {
        if (glm::dot(motion, triangle.normal) >= 0) return;
        const std::optional<Impact> impact = Advance(mover, motion, triangle);
        // Keeps the earliest impact, but with the triangle's own normal: the gap's normal would
        // lean when an edge or corner is struck.
        if (impact && (!first || impact->fraction < first->fraction))
            first = Impact{impact->fraction, impact->point, triangle.normal};
    });
    return first;
}

}  // namespace

Volume Volume::MovedBy(Vec3 offset) const {
    Volume moved = *this;
    moved.center += offset;
    return moved;
}

Bounds Volume::WorldBounds() const {
    // Each axis adds its share to each world direction: extents (1, 2, 3) turned a quarter about z
    // reach (2, 1, 3), plus the radius.
    const Vec3 reach =
        glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius;
    return {center - reach, center + reach};
}

Bounds Volume::SweptBounds(Vec3 motion) const {
    const Bounds here = WorldBounds();
    // Only the side being moved towards grows: a motion of (3, 0, -2) raises the maximum x by 3
    // and lowers the minimum z by 2.
    return {here.min + glm::min(motion, 0.0f), here.max + glm::max(motion, 0.0f)};
}

Vec3 Volume::FarthestOfCore(Vec3 direction) const {
    const Vec3 local = direction * axes;
    if (kind != Kind::Hull) return center + axes * (extents * Vec3(Sign(local.x), Sign(local.y), Sign(local.z)));

    // Scaling the direction once ranks the vertices just as scaling every vertex would.
    const Vec3 scaled = local * meshScale;
    const auto reach = [&](Vec3 vertex) { return glm::dot(vertex, scaled); };
    return center + axes * (meshScale * *std::ranges::max_element(mesh->Baked()->vertices, {}, reach));
}

bool Overlap(const Volume& a, const Volume& b) {
    if (HoldsCentreOf(a, b) || HoldsCentreOf(b, a)) return true;
    // A surface must come second to be searched by triangles, so the arguments are swapped if need
    // be. A ball goes first, where `GapTo` can take its direct path.
    if (b.kind != Kind::Surface)
        return a.kind == Kind::Surface ? Overlap(b, a) : (IsBall(b) ? GapTo(b, a) : GapTo(a, b)).width <= 0;
    bool touches = false;
    ForTrianglesNear(b, a, {}, [&](const Triangle& triangle) { touches = touches || GapTo(a, triangle).width <= 0; });
    return touches;
}

std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& target) {
    if (motion == Vec3(0)) return std::nullopt;
    return target.kind == Kind::Surface ? SweepAtSurface(mover, motion, target) : Advance(mover, motion, target);
}

Vec3 NearestPoint(const Volume& volume, Vec3 point) {
    const Volume probe = Volume::Sphere(point, 0);
    Gap nearest{Infinity};
    if (volume.kind != Kind::Surface) {
        nearest = GapTo(probe, volume);
    } else {
        // Some vertex is this near, so nothing farther off can be the nearest.
        const Volume reach = Volume::Sphere(point, Distance(point, volume.center) + Length(volume.extents));
        // The probe has no radius, so each gap's point is the nearest point of that triangle
        // itself.
        ForTrianglesNear(volume, reach, {}, [&](const Triangle& triangle) {
            if (const Gap gap = GapTo(probe, triangle); gap.width < nearest.width) nearest = gap;
        });
    }
    return nearest.width > 0 ? nearest.point : point;
}

}  // namespace engine::physics
