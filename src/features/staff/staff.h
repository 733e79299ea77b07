#pragma once

#include "world/workers/worker.h"

// The body of a staff member.
class Staff : public Worker {
public:
    int Level() const;
    int MaxCount() const override;
    float MoveSpeed() const override;
};
