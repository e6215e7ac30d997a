// The field's physics load: coins bouncing on the ground, walkers and flying triggers.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchDir.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Moves its object along x every frame and wraps it round, like the shots and the hero.
class Drift : public engine::Component {
  public:
    float speed = 1.0f;

  protected:
    void Update() override {
        Vec3 p = transform().localPosition();
        p.x += speed * time().deltaTime;
        // Only the right edge wraps, so a negative speed would carry the object off for good. At
        // speed 3.0 and a 1/30 s frame a shot moves 0.1, crossing the 10 units in about 100
        // frames.
        if (p.x > 5.0f) p.x = -5.0f;
        transform().setLocalPosition(p);
    }
};

void buildField(engine::Scene& scene) {
    GameObject& ground = scene.CreateObject("ground");
    ground.transform().setLocalPosition(Vec3(0.0f, -1.0f));
    ground.AddComponent<engine::BoxCollider2D>(Vec2{12.0f, 0.5f});
    // Coins start 0.2 apart, from x = -4.0 to 3.8, each pushed upwards and slightly to the right.
    for (int i = 0; i < 40; ++i) {
        GameObject& coin = scene.CreateObject("coin");
        coin.transform().setLocalPosition(Vec3(-4.0f + 0.2f * static_cast<float>(i), 0.5f));
        coin.AddComponent<engine::CircleCollider2D>(0.1f);
        coin.AddComponent<engine::Rigidbody2D>().AddImpulse({0.1f, 3.0f});
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& walker = scene.CreateObject("walker");
        walker.transform().setLocalPosition(Vec3(-5.0f + static_cast<float>(i), -0.5f));
        walker.AddComponent<engine::BoxCollider2D>(Vec2{0.4f, 0.8f});
        // A kinematic body ignores gravity and contacts, so Drift alone decides where the walker
        // is.
        walker.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        walker.AddComponent<Drift>().speed = 0.5f;
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& shot = scene.CreateObject("shot");
        // The first shot starts on the edge at x = 5.0, so its first step wraps it to -5.0.
        shot.transform().setLocalPosition(Vec3(5.0f - static_cast<float>(i), -0.3f));
        shot.AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 0.2f}).setTrigger(true);
        shot.AddComponent<Drift>().speed = 3.0f;
    }
}

struct Field {
    Field() {
        dir = bench::UniqueTempDir("delve-physics-bench");
        engine = std::make_unique<engine::Engine>(
            engine::Services::Headless(dir, 1, engine::WallTime{}));
        engine->scenes().Register("field", buildField);
        engine->scenes().LoadScene("field");
        engine->StepFrames(1);
    }
    ~Field() {
        engine.reset();
        // With an error code, a failed removal is reported instead of thrown; an exception leaving
        // a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
};

// One 1/30 s frame of the whole scene with its ~60 bodies.
void BM_FieldFrame(benchmark::State& state) {
    // The field is not rebuilt between iterations, so later frames meet the coins wherever earlier
    // ones left them.
    Field field;
    for (auto _ : state)
        field.engine->StepFrames(1);
}
BENCHMARK(BM_FieldFrame);

// The same at triple game speed: three sub-steps a frame.
void BM_FieldFrameTripleSpeed(benchmark::State& state) {
    Field field;
    // Set after the constructor's frame, which therefore ran at normal speed.
    field.engine->time().timeScale = 3.0f;
    for (auto _ : state)
        field.engine->StepFrames(1);
}
BENCHMARK(BM_FieldFrameTripleSpeed);

// One look-ahead line across the busy field.
void BM_Linecast(benchmark::State& state) {
    Field field;
    auto& physics = field.engine->scenes().active()->system<engine::PhysicsWorld>();
    // Nothing steps the engine in this loop, so every cast meets the field as its first frame left
    // it. The line runs at the shots' height and past both ends of Drift's range.
    for (auto _ : state) {
        auto hit = physics.Linecast({-6.0f, -0.3f}, {6.0f, -0.3f});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Linecast);

}  // namespace
