#!/usr/bin/python3
"""Kills the system save of 247 devices at random and counts what each kill left.

Runs `system_bench --benchmark_filter=systemSaveLoop` (which saves the system again and again
into one folder, two saves in a row differing in the system file and two device files), waits
until its first save is done, kills it with SIGKILL a random time later, and looks at the folder:

  complete  the system file, the stamp and every device file are of one save
  refused   the device folder and its stamp are of one save, the system file of another: a load
            refuses the set with its message
  mixed     anything else (a load would combine two saves without a word)

and counts the temporary files left outside a save's own folder and the save folders left. The next run saves into the
same folder, as a user saves again after a crash. Usage: system_save_kills.py BUILD_DIR [KILLS]
"""
import hashlib
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def sha(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def classify(folder):
    system = os.path.join(folder, 'anlage.txt')
    devices = os.path.join(folder, 'anlage')
    stamp_file = os.path.join(devices, '.anlage.txt.save')
    if not os.path.exists(system) or not os.path.exists(stamp_file):
        return 'mixed'
    lines = open(stamp_file).read().split('\n')
    if lines[0] != 'QX-Manager system save 1':
        return 'mixed'
    stamp = dict(line.split(' ', 1) for line in lines[1:] if line)
    listed = {k: v for k, v in stamp.items() if k != 'system'}
    present = {n for n in os.listdir(devices) if n.startswith('Device_') and n.endswith('.txt')}
    devices_match = present == set(listed) and all(sha(os.path.join(devices, n)) == d for n, d in listed.items())
    if devices_match and sha(system) == stamp['system']:
        return 'complete'
    if devices_match and os.path.getmtime(system) <= os.path.getmtime(stamp_file):
        return 'refused'
    return 'mixed'


def leftovers(folder):
    """Temporary files outside a save's own folder, and save folders."""
    temps = folders = 0
    for root, dirs, files in os.walk(folder):
        saves = [d for d in dirs if d.startswith('.anlage.save-') or d.startswith('.anlage.old-')]
        folders += len(saves)
        dirs[:] = [d for d in dirs if d not in saves]
        temps += sum(1 for f in files if f.startswith('.') and f.endswith('.tmp'))
    return temps, folders


def main():
    build = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 250
    folder = tempfile.mkdtemp(prefix='qxm-save-kills-')
    env = dict(os.environ, QXM_SAVE_LOOP_SECONDS='60', QXM_SAVE_LOOP_FOLDER=folder, QT_QPA_PLATFORM='offscreen')
    counts = {'complete': 0, 'refused': 0, 'mixed': 0}
    most_temps = most_folders = 0
    random.seed(141)
    for k in range(kills):
        p = subprocess.Popen([os.path.join(build, 'bench', 'system_bench'), '--benchmark_filter=systemSaveLoop'],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        for line in p.stderr:
            if line.startswith('saved 0'):
                break
        time.sleep(random.uniform(0, 0.25))
        p.send_signal(signal.SIGKILL)
        p.wait()
        outcome = classify(folder)
        counts[outcome] += 1
        temps, folders = leftovers(folder)
        most_temps, most_folders = max(most_temps, temps), max(most_folders, folders)
        # The bench's own scratch folder of the killed run (its simulator's bus) goes.
        subprocess.run(['bash', '-c', 'rm -rf /tmp/qxm-system-bench-%d-247' % p.pid])
    print('kills %d: %s' % (kills, ', '.join('%s %d' % kv for kv in counts.items())))
    print('most temporary files left at once: %d, most save folders left at once: %d' % (most_temps, most_folders))
    temps, folders = leftovers(folder)
    print('after the last kill: %d temporary files, %d save folders' % (temps, folders))
    # One save that is not killed.
    subprocess.run([os.path.join(build, 'bench', 'system_bench'), '--benchmark_filter=systemSaveLoop'],
                   env=dict(env, QXM_SAVE_LOOP_SECONDS='0.05'), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    temps, folders = leftovers(folder)
    print('after one more save: %d temporary files, %d save folders; %s' % (temps, folders, classify(folder)))
    print('folder:', folder)


if __name__ == '__main__':
    main()
