#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/physics/ContactDispatch.hpp"
#include "engine/physics/PhysicsInternal.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {
namespace {

// Beyond this a frame is stepped in larger pieces rather than ever more of them.
constexpr int kMaxSubsteps = 16;

// Wakes the dynamic bodies around a static body that code has moved, so a sleeping
// body it was put onto notices it.
class WakeAround : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        return true;
    }
};

void wakeAround(b2World& world, b2Body& body) {
    WakeAround wake;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        world.QueryAABB(&wake, box);
    }
}

}  // namespace

PhysicsWorld::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)) {
    world.SetContactListener(&collector);
    world.SetContactFilter(&filter);
    // Forces added during a frame act through all of its sub-steps.
    world.SetAutoClearForces(false);
}

b2Body* PhysicsWorld::Impl::createBody(b2BodyDef& def, BodyLink& link) {
    link.serial = nextBodySerial++;
    noteBodiesChanged();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&link);  // NOLINT
    b2Body* body = world.CreateBody(&def);
    link.body = body;
    link.movedList = &moved;
    link.transform->addFollower(link);
    listMoved(link);
    // Box2D puts a new body at the head of its list.
    if (body->IsEnabled()) live.insert(live.begin(), body);
    return body;
}

void PhysicsWorld::Impl::destroyBody(b2Body& body) {
    noteBodiesChanged();
    BodyLink& link = *linkOf(body);
    link.transform->removeFollower(link);
    if (link.listed) std::erase(moved, &link);
    link.listed = false;
    link.movedList = nullptr;
    link.body = nullptr;
    if (body.IsEnabled()) std::erase(live, &body);
    world.DestroyBody(&body);
}

void PhysicsWorld::Impl::setEnabled(b2Body& body, bool on) {
    if (body.IsEnabled() == on) return;
    body.SetEnabled(on);
    noteBodiesChanged();
    // The world's order is newest first, so `live` is sorted by falling serial and the body's
    // place in it, whether it leaves or joins, is found by halving.
    BodyLink& link = *linkOf(body);
    const std::uint64_t serial = link.serial;
    const auto at = std::partition_point(
        live.begin(), live.end(), [serial](b2Body* b) { return linkOf(*b)->serial > serial; });
    if (!on) {
        live.erase(at);
        return;
    }
    listMoved(link);
    live.insert(at, &body);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return fromB2(impl_->world.GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    impl_->world.SetGravity(toB2(gravity));
    for (b2Body* b = impl_->world.GetBodyList(); b != nullptr; b = b->GetNext())
        b->SetAwake(true);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        scene_.engine().log().Error("[PhysicsWorld] no such layer pair " + std::to_string(a) +
                                    ", " + std::to_string(b));
        return;
    }
    impl_->layers.set(a, b, collide);
    // Box2D keeps contacts it has made; have it judge them all again.
    for (b2Body* body = impl_->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
            f->Refilter();
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return impl_->layers.collide(a, b);
}

int PhysicsWorld::bodyCount() const {
    return impl_->world.GetBodyCount();
}

double PhysicsWorld::box2dStepSeconds() const {
    return impl_->box2dStepSeconds;
}

void PhysicsWorld::SyncTransforms() {
    std::vector<PoseFollower*>& moved = impl_->moved;
    if (moved.empty()) return;
    // In the world's order (newest first), as a pass over every body would go, so Box2D
    // sees the moves in the same order. Most syncs find one body, which needs no sorting.
    if (moved.size() > 1) {
        std::sort(moved.begin(), moved.end(), [](const PoseFollower* a, const PoseFollower* b) {
            return static_cast<const BodyLink*>(a)->serial >
                   static_cast<const BodyLink*>(b)->serial;
        });
    }
    for (PoseFollower* f : moved) {
        b2Body* body = static_cast<BodyLink*>(f)->body;
        if (body->IsEnabled()) syncBody(*body);
    }
    for (PoseFollower* f : moved)
        f->listed = false;
    moved.clear();
}

void PhysicsWorld::syncBody(b2Body& body) {
    BodyLink& link = *linkOf(body);
    // A transform whose version is unchanged has neither moved nor been scaled.
    const std::uint64_t version = link.transform->version();
    const bool posed = version != link.syncedVersion;
    const int layer = link.transform->gameObject().layer();
    if (!posed && layer == link.syncedLayer) return;
    link.syncedLayer = layer;
    const Transform::Pose& pose = link.transform->pose();
    bool reshaped = false;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        Collider2D& c = *colliderOf(*f);
        const Vec2 scale = c.scale_;
        c.followObject(posed, pose.scale.xy());
        reshaped = reshaped || !(c.scale_ == scale);
    }
    if (reshaped && link.rigidbody != nullptr) link.rigidbody->refreshMass();
    if (!posed) return;
    link.syncedVersion = version;
    const Vec2 position = pose.position.xy();
    const bool moved = !(position == link.syncedPosition) || pose.rotation != link.syncedRotation;
    if (!moved && !reshaped) return;
    // Setting the pose also refreshes the shapes' bounds after a reshape.
    placeAt(body, link, position, pose.rotation);
    if (body.GetType() == b2_staticBody) {
        wakeAround(impl_->world, body);
    } else {
        body.SetAwake(true);
    }
}

void PhysicsWorld::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    SyncTransforms();
    b2World& world = impl_->world;

    // A MovePosition is a velocity for this frame that ends exactly on the target.
    std::vector<Impl::Move>& moves = impl_->moves;
    moves.clear();
    if (impl_->movesAsked) {
        for (b2Body* body : impl_->live) {
            Rigidbody2D* rb = linkOf(*body)->rigidbody;
            if (rb == nullptr || !rb->pendingMove_) continue;
            moves.push_back({rb, body->GetLinearVelocity()});
            body->SetLinearVelocity(
                toB2((*rb->pendingMove_ - fromB2(body->GetPosition())) * (1.0f / seconds)));
            body->SetAwake(true);
        }
    }

    const float pieces = std::ceil(seconds / std::max(maxSubstep, 1e-4f) - 1e-4f);
    const int substeps = std::clamp(static_cast<int>(pieces), 1, kMaxSubsteps);
    const float h = seconds / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        world.Step(h, velocityIterations, positionIterations);
        impl_->box2dStepSeconds += static_cast<double>(world.GetProfile().step) / 1000.0;
        impl_->overlaps.Scan(world, impl_->live, impl_->colliderChanges, impl_->layers,
                             impl_->began);
    }
    if (impl_->forcesAdded) {
        world.ClearForces();
        impl_->forcesAdded = false;
    }

    for (const Impl::Move& m : moves) {
        b2Body* body = m.body->body_;
        body->SetTransform(toB2(*m.body->pendingMove_), body->GetAngle());
        body->SetLinearVelocity(m.keptVelocity);
        m.body->pendingMove_.reset();
    }
    writeBack();
    deliverContacts();
}

void PhysicsWorld::writeBack() {
    for (b2Body* body : impl_->live) {
        if (!body->IsAwake() || body->GetType() == b2_staticBody) continue;
        BodyLink& link = *linkOf(*body);
        if (link.rigidbody == nullptr) continue;
        const Vec2 p = fromB2(body->GetPosition());
        const float angle = body->GetAngle();
        // A body only code moves stays where code put it, to the last bit.
        if (p == link.bodyPosition && angle == link.bodyAngle) continue;
        Transform& t = *link.transform;
        // Its own move is written from the body, so the body need not be listed for it:
        // held as listed, the transform passes it over.
        const bool listed = link.listed;
        link.listed = true;
        t.setPosition(Vec3(p.x, p.y, t.position().z));
        if (!link.rigidbody->freezeRotation_) {
            const Transform* parent = t.parent();
            t.setLocalRotation(toDegrees(angle) - (parent != nullptr ? parent->rotation() : 0.0f));
        }
        link.listed = listed;
        const Transform::Pose& now = t.pose();
        link.syncedVersion = t.version();
        link.syncedPosition = now.position.xy();
        link.syncedRotation = now.rotation;
        link.bodyPosition = p;
        link.bodyAngle = angle;
    }
    // A body listed by the write-back of one above it and written back itself after is
    // listed only to where it already is; a sync would pass over it (and any change from
    // now on lists it again, its pose being fresh). Bodies below that moved with those
    // above them stay listed.
    if (impl_->moved.empty()) return;
    std::erase_if(impl_->moved, [](PoseFollower* f) {
        BodyLink& link = *static_cast<BodyLink*>(f);
        if (link.transform->version() != link.syncedVersion ||
            link.transform->gameObject().layer() != link.syncedLayer) {
            return false;
        }
        f->listed = false;
        return true;
    });
}

void PhysicsWorld::deliverContacts() {
    // Handlers may touch the world freely; they work on a batch of our own.
    std::vector<PendingContact> batch;
    batch.swap(impl_->began);
    for (const PendingContact& contact : batch)
        ContactDispatch::Deliver(contact);
    batch.clear();
    if (impl_->began.empty()) impl_->began.swap(batch);
}

void PhysicsWorld::PreUpdate() {
    Simulate(scene_.engine().time().deltaTime);
}

}  // namespace engine
