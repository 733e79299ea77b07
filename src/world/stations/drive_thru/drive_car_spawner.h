#pragma once

#include <limits>

#include "framework/lifetime/mono_singleton.h"

enum class CarType : int;
enum class CarVIPType : int;
enum class ParkingCarType : int;

// Sends cars to the drive-through with the shortest queue, and to the parking lot.
class DriveCarSpawner : public MonoSingleton<DriveCarSpawner> {
public:
    // The spacing of every queue of cars.
    float carSize = 3.5f;

    void Awake() override;
    void Update() override;

    // Each kind of car begins to come once its facility is built.
    void SpawnStart();
    void SpawnStop();

    void SpawnCar(CarType type);
    void SpawnCarVIP(CarVIPType type);
    void SpawnParkingCar(ParkingCarType type);

private:
    static constexpr float STOPPED = std::numeric_limits<float>::infinity();
    static constexpr int NO_KIND = -1;

    Routine SpawnStartCoroutine();
    Routine ParkingSpawnStartCoroutine();
    void UpdateDriveThru();
    void UpdateParking();
    bool RollVIP() const;

    float _countdownTimer = STOPPED, _parkingCountdownTimer = STOPPED;
    bool _spawnEnable = false, _parkingSpawnEnable = false;
    int _prevParkingCarType = NO_KIND;
    // In percent. It climbs with each normal car.
    float _driveCarVIPRate = 0;
};
