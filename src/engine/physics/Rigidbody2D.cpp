/*
 * Backs a component with a lazily made Box2D body and keeps the component's own copy of each
 * setting, so setters work before the body exists and ensureBody can build it from them. Presence
 * is separate from existence: a body is created switched off, and applyPresence alone switches it
 * on or off as the component runs and is simulated. Forces and moves are only recorded here, with
 * a flag on the world that tells Simulate to act on them. Whatever makes Box2D recompute mass from
 * the shapes is followed by refreshMass, which restores the configured mass.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <vector>

#include "engine/physics/PhysicsInternal.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
namespace {

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : type_(type) {}

// After OnDestroy this finds no body and does nothing; otherwise it drops the body without moving
// the colliders to new ones.
Rigidbody2D::~Rigidbody2D() {
    release(false);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (body_ == nullptr) return;
    body_->SetType(toB2(type));
    ++world_->impl().colliderChanges;
    // SetType has Box2D derive mass from the shapes again, so a body turned dynamic needs its set
    // mass restored.
    refreshMass();
}

void Rigidbody2D::setSimulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    applyPresence();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (type_ == RigidbodyType2D::Static) return;
    // Kept for a body made later; once there is a body, velocity() reads the body instead, since
    // steps change it.
    velocity_ = velocity;
    if (body_ != nullptr) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ != nullptr ? toDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that is given a spin.
    if (type_ == RigidbodyType2D::Static || freezeRotation_) return;
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) body_->SetAngularVelocity(toRadians(degreesPerSecond));
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ == nullptr) return;
    body_->SetGravityScale(scale);
    // A sleeping body is not integrated, so it would not feel the new scale until something else
    // woke it.
    body_->SetAwake(true);
}

void Rigidbody2D::setMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negatives; AddImpulse
    // divides by this value.
    if (!(mass > 0.0f)) return;
    mass_ = mass;
    refreshMass();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // Box2D stops the body's spin itself when rotation becomes fixed; this does the same for the
    // stored value.
    if (freeze) angularVelocity_ = 0.0f;
    if (body_ == nullptr) return;
    // Box2D works the mass out again from the shapes here; put ours back.
    body_->SetFixedRotation(freeze);
    refreshMass();
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (type_ != RigidbodyType2D::Dynamic || !inWorld()) return;
    body_->ApplyForceToCenter(toB2(force), true);
    world_->impl().forcesAdded = true;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (type_ != RigidbodyType2D::Dynamic) return;
    // With mass 2, an impulse of (6, 0) adds (3, 0) to the velocity, even before a body exists.
    setVelocity(velocity() + impulse * (1.0f / mass_));
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (type_ == RigidbodyType2D::Static || !inWorld()) {
        const float z = transform().position().z;
        transform().setPosition(Vec3(position.x, position.y, z));
        return;
    }
    // A second call before the next step replaces the first target; position() keeps its old value
    // until then.
    pendingMove_ = position;
    world_->impl().movesAsked = true;
}

Vec2 Rigidbody2D::position() const {
    return inWorld() ? fromB2(body_->GetPosition()) : transform().position().xy();
}

bool Rigidbody2D::inWorld() const {
    return body_ != nullptr && body_->IsEnabled();
}

void Rigidbody2D::OnEnable() {
    running_ = true;
    if (ensureBody() == nullptr) return;
    // Colliders that woke before this component made bodies of their own; bring them over.
    // Pooled objects come back here all the time with nothing to bring: only a collider
    // making a body of its own sends us looking again. Cleared first, since one that comes
    // over may still end up on a body of its own.
    if (strayColliders_) {
        strayColliders_ = false;
        gameObject().ForEachComponent<Collider2D>([](Collider2D& c) {
            if (c.ownBody_ == nullptr) return;
            c.detach();
            if (c.wanted_) c.attach();
        });
    }
    applyPresence();
}

void Rigidbody2D::OnDisable() {
    running_ = false;
    applyPresence();
    // A body that leaves the world comes back at rest.
    velocity_ = {};
    angularVelocity_ = 0.0f;
    pendingMove_.reset();
    if (body_ != nullptr) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0.0f);
    }
}

void Rigidbody2D::OnDestroy() {
    running_ = false;
    // Must precede release: a collider reattaching there could otherwise make ensureBody build a
    // fresh body for this dying component.
    leaving_ = true;
    release(true);
}

b2Body* Rigidbody2D::ensureBody() {
    if (body_ != nullptr) return body_;
    if (leaving_ || isDestroyed()) return nullptr;
    world_ = &scene().system<PhysicsWorld>();
    link_ = BodyLink{};
    link_.transform = &transform();
    link_.rigidbody = this;
    b2BodyDef def;
    def.type = toB2(type_);
    def.enabled = false;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.linearVelocity = toB2(velocity_);
    def.angularVelocity = toRadians(angularVelocity_);
    // The body's user data points at link_, so link_ must stay in place until destroyBody.
    body_ = world_->impl().createBody(def, link_);
    placeAtObject(*body_, link_);
    refreshMass();
    return body_;
}

void Rigidbody2D::applyPresence() {
    if (body_ == nullptr) return;
    const bool wanted = running_ && simulated_;
    if (wanted == body_->IsEnabled()) return;
    if (wanted) {
        // Placed while still off, so the body enters the world at the object's current pose, not
        // where it was switched off.
        placeAtObject(*body_, link_);
        world_->impl().setEnabled(*body_, true);
        body_->SetAwake(true);
        return;
    }
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext())
        colliderOf(*f)->leaveWorld();
    world_->impl().setEnabled(*body_, false);
}

// Takes the shapes' mass data and rescales it. If they give mass 4 and inertia 2 while mass_ is 1,
// inertia becomes 0.5. Shapes without mass leave inertia at 0, so contacts cannot turn the body.
void Rigidbody2D::refreshMass() {
    if (body_ == nullptr || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia about the origin grows with mass at an unchanged shape.
    data.I = data.mass > 0.0f ? data.I * (mass_ / data.mass) : 0.0f;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::release(bool reattachColliders) {
    if (body_ == nullptr) return;
    // Gathered first because destroying the body frees its fixtures, and with them the way to the
    // colliders.
    std::vector<Collider2D*> riders;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        Collider2D* c = colliderOf(*f);
        c->dropFixture();
        riders.push_back(c);
    }
    world_->impl().destroyBody(*body_);
    // Cleared before any collider reattaches, since ensureBody would otherwise hand back the
    // destroyed body.
    body_ = nullptr;
    if (!reattachColliders) return;
    for (Collider2D* c : riders) {
        if (c->wanted_) c->attach();
    }
}

}  // namespace engine
