/*
 * Switches on the one model that belongs to a grade and switches off the rest.
 */
#include "world/stations/graded_station.h"

void GradedStation::ShowGrade(int grade) {
    const int count = static_cast<int>(gradeObjects.size());
    const int shown = Clamp(grade, 0, count - 1);
    for (int i = 0; i < count; ++i) gradeObjects[i]->SetActive(i == shown);
}
