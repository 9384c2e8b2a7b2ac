#!/usr/bin/env python3
"""A mail server for the mail tests, on 127.0.0.1 and the port given.

Each message received is kept in the folder: N.env holds the sender and the recipients of the
envelope, one per line; N.subject the decoded subject; N.body the decoded text part; N-<name> each
attachment's decoded bytes; N.eml, written last, the message as it came. With --password the
server asks for a login and refuses every password but that one. Prints "ready" once it takes
connections and stops when its standard input closes.
"""
import argparse
import email
import email.policy
import pathlib
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        n = self.count
        raw = envelope.original_content or envelope.content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        lines = [envelope.mail_from] + list(envelope.rcpt_tos)
        (self.folder / f"{n}.env").write_text("\n".join(lines) + "\n")
        (self.folder / f"{n}.subject").write_text(str(message["subject"] or ""))
        body = message.get_body(preferencelist=("plain",))
        (self.folder / f"{n}.body").write_text(body.get_content().replace("\r\n", "\n") if body else "")
        for part in message.iter_attachments():
            (self.folder / f"{n}-{part.get_filename()}").write_bytes(part.get_payload(decode=True))
        (self.folder / f"{n}.eml").write_bytes(raw)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("port", type=int)
    parser.add_argument("--password")
    args = parser.parse_args()
    folder = pathlib.Path(args.folder)
    folder.mkdir(parents=True, exist_ok=True)

    options = {}
    if args.password is not None:
        def check(server, session, envelope, mechanism, auth_data):
            good = isinstance(auth_data, LoginPassword) and auth_data.password == args.password.encode()
            return AuthResult(success=good, handled=False)
        options = dict(auth_required=True, auth_require_tls=False, authenticator=check)

    controller = Controller(Keeper(folder), hostname="127.0.0.1", port=args.port, **options)
    controller.start()
    print("ready", flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
