#pragma once
// Snack (spiral) sections: optosensor and motors, failed-vend rules, theft alarm and
// shake / tap / tilt sensor, cooling and defrost, temperature supervision and the
// control box. Every field is a two-element array indexed by section (0 = "Snack 1").
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace mervik {

inline constexpr int8_t kTemperatureDontChange = -128;

struct SnackSettings {
  // 32-bit values
  uint32_t fail_limit_vm[2];          // OPTOGEN: failures in the machine, any value (0 = rule off)
  uint32_t fail_limit_cell[2];        // OPTOSEL: failures in one cell
  uint32_t alarm_duration[2];         // seconds, 0..65535
  uint32_t defrost_duration[2];       // minutes, 0..65535
  uint32_t defrost_period[2];         // hours, 0..65535
  uint32_t temp1_out_of_range_max[2]; // minutes, 0..65535
  // 16-bit values
  uint16_t pickup_timeout[2];         // seconds, 0..255
  // OPTO
  uint8_t optosensor[2];              // 0/1
  uint8_t max_extra_rotation[2];      // 0..3
  uint8_t extra_rotation_step[2];     // 0..2
  uint8_t door_lock[2];               // 0/1
  uint8_t wide_snack[2];              // 0/1
  uint8_t snack_lift[2];              // 0/1
  uint8_t retry_blocked_motor[2];     // 0/1
  uint8_t menu_on_door_open[2];       // 0/1
  // OPTOGEN, OPTOSEL: the action sets the pair or leaves it "don't change"
  uint8_t fail_action_vm[2];          // 0 stop vendings, 1 do not return credit
  uint8_t fail_action_cell[2];
  // ALARM
  uint8_t alarm_on_fishing[2];        // 0/1
  uint8_t alarm_on_tilt[2];           // 0/1
  uint8_t shake_idle[2];              // 0/1
  uint8_t shake_vend[2];
  uint8_t tap_idle[2];
  uint8_t tap_vend[2];
  uint8_t tilt_idle[2];
  uint8_t tilt_vend[2];
  uint8_t tap_threshold[2];           // 1..31, 0 = don't change
  uint8_t tap_duration[2];            // 1..255, 0 = don't change
  uint8_t tilt_angle[2];              // degrees 10..80, else don't change (0)
  // TEMPERATURE
  uint8_t compressor_by_evaporator[2];// 0/1
  uint8_t fan_mode[2];                // 0..2
  uint8_t sensor_type[2];             // 0..2 a type; 3..5 the same type, travelling in MC512
  int8_t box_temp_min[2];             // signed temperatures: -127..127, -128 = don't change
  int8_t box_temp_max[2];
  int8_t evaporator_temp_min[2];
  int8_t evaporator_temp_max[2];
  int8_t top_temp_min[2];
  int8_t top_temp_max[2];
  // TEMPCHECK
  int8_t sensor1_min[2];
  int8_t sensor1_max[2];
  int8_t sensor2_min[2];
  int8_t sensor2_max[2];
  int8_t sensor3_min[2];
  int8_t sensor3_max[2];
  uint8_t compressor_control[2];      // 0..2
  uint8_t show_snack_temperature[2];  // 0/1
  // OUTDOOR
  int8_t control_box_temp_min[2];
  int8_t control_box_temp_max[2];
};

inline void clear_to_dont_change(SnackSettings& s) {
  std::memset(&s, 0xFF, sizeof s);
  for (int8_t (*t)[2] : {&s.box_temp_min, &s.box_temp_max, &s.evaporator_temp_min, &s.evaporator_temp_max,
                         &s.top_temp_min, &s.top_temp_max, &s.sensor1_min, &s.sensor1_max, &s.sensor2_min,
                         &s.sensor2_max, &s.sensor3_min, &s.sensor3_max, &s.control_box_temp_min,
                         &s.control_box_temp_max})
    (*t)[0] = (*t)[1] = kTemperatureDontChange;
  // 0 lies outside the valid range of these three.
  std::memset(s.tap_threshold, 0, sizeof s.tap_threshold);
  std::memset(s.tap_duration, 0, sizeof s.tap_duration);
  std::memset(s.tilt_angle, 0, sizeof s.tilt_angle);
}

// Copies every setting of snack section `from` onto section `to` (indexes 0 and 1).
inline void copy_section(SnackSettings& s, unsigned from, unsigned to) {
  if (from == to || from > 1 || to > 1) return;  // only the two sections, never onto itself
  // Every member is a [2] array of one element type, so the structure is a sequence
  // of pairs: copy element `from` of each pair onto element `to`.
  static_assert(offsetof(SnackSettings, pickup_timeout) == 6 * 8 && offsetof(SnackSettings, optosensor) == 6 * 8 + 4 &&
                    sizeof(SnackSettings) == 6 * 8 + 4 + 40 * 2,
                "keep the 32-bit pairs first, then the 16-bit ones, then the bytes, and update these counts");
  auto* bytes = reinterpret_cast<unsigned char*>(&s);
  auto copy_pairs = [&](size_t begin, size_t end, size_t width) {
    for (size_t at = begin; at < end; at += 2 * width)
      std::memcpy(bytes + at + to * width, bytes + at + from * width, width);
  };
  copy_pairs(0, offsetof(SnackSettings, pickup_timeout), 4);
  copy_pairs(offsetof(SnackSettings, pickup_timeout), offsetof(SnackSettings, optosensor), 2);
  copy_pairs(offsetof(SnackSettings, optosensor), sizeof s, 1);
}

}  // namespace mervik
